// The statistics of a battle: what each hero dealt, took and healed, as shares of its side's totals.
#pragma once

#include <string>
#include <vector>

#include "game/battle/WaveLedger.h"
#include "screens/shell/kit/ObjectPool.h"
#include "screens/shell/theme/Theme.h"

namespace kelmora {

class DamageStat : public ObjectPool {
public:
    struct Team {
        std::string name;
        bool won = false;
        std::vector<HeroFigures> heroes;
    };

    static constexpr std::string_view kTemplate = "DamageStat";
    static void Build(Node root);

    std::vector<Team> teams;

private:
    struct Column {
        std::string_view title;
        float DamageFigures::*figure;
        Color color;
    };

    static constexpr Column kColumns[] = {
        {"伤害", &DamageFigures::dealt, {0.8f, 0.18f, 0.18f, 1}},
        {"承伤", &DamageFigures::taken, {0.18f, 0.51f, 0.8f, 1}},
        {"治疗", &DamageFigures::healed, {0.18f, 0.64f, 0.18f, 1}},
    };

    void Start() override;
    void InitStat(Widget block, const Team& team);
};

}  // namespace kelmora
