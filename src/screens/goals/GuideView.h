// The scene that a new player sees once: a short story, then the shaping and naming of the leader.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class TextField;

class GuideView : public ObjectPool {
public:
    static constexpr std::string_view kScene = "Guide";
    static void Build(Node root);

private:
    void Start() override;

    Routine ShowText();
    Routine TypeOut(Widget label, std::string_view passage);

    void OpenTab(Widget tab) const;
    void ChangeGender(Gender gender);
    // Draws the figure, and every option as it would look on it.
    void InitOutline();
    void ListOptions(std::string_view wrapper, std::string Avatar::*part, const std::vector<std::string>& options);

    void RollName() const;
    void UpdateHeroName(const std::string& name);
    void HandleSubmit();
    TextField& Input() const;

    std::shared_ptr<HeroInfo> leader_;
};

}  // namespace kelmora
