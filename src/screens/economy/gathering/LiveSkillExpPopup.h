// All seven live skills with their levels, on one of which the player spends a 天工开物.
#pragma once

#include <optional>

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class LiveSkillExpPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "LiveSkillExpPopup";
    static void Build(Node root);

private:
    void Start() override;
    void UpdateView();
    void UpdateItem(Widget row, LiveSkillType type);
    void Use();

    std::optional<LiveSkillType> current_;
};

}  // namespace kelmora
