// The hero screen: one hero of the roster at a time, on a stage between its slots, over five tabs. This view holds the
// hero and the header, and has its sections (HeroSections.h) draw the rest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/shell/kit/View.h"

namespace kelmora {

class HeroStage;

class HeroPanel : public View {
public:
    static constexpr std::string_view kScene = "HeroPanel";
    static void Build(Node root);

    HeroInfo& Hero() const { return *hero_; }
    HeroStage& Stage() const;

    // Draws everything again; every change ends with it.
    void UpdateView();

private:
    void Start() override;
    void BindControls();
    void SetCurrentHero(std::shared_ptr<HeroInfo> hero);
    void HandleChangeHero(bool nextFlag);
    // -1 for a hero who is not in the list.
    std::ptrdiff_t Position() const;

    void DrawTab() const;
    void DrawHeader() const;
    void DrawPower();
    void ShowFiveElementPopup() const;

    void HandleRebirth();
    void HandleExtend();

    std::vector<std::shared_ptr<HeroInfo>> heroList_;  // what the arrows page through
    std::shared_ptr<HeroInfo> hero_;
    std::string showType_ = "Attr";
    std::int64_t power_ = 0;  // as shown last
};

}  // namespace kelmora
