// The valley where the sect gathers. Each of its five sites shows the first hero who works there, and opens the
// gathering screen of its skill.
#pragma once

#include "screens/shell/kit/View.h"

namespace kelmora {

class ResourceArea : public View {
public:
    static constexpr std::string_view kScene = "ResourceArea";
    static void Build(Node root);

private:
    void Start() override;
    void Init();
    void InitLiveSkill(LiveSkillType type);
    void ShowLiveSkill(LiveSkillType type);
};

}  // namespace kelmora
