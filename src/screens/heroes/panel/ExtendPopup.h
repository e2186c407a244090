// Inheritance: the player picks the red hero that takes over another's level, stars and refined elixirs, and pays.
#pragma once

#include <functional>
#include <memory>

#include "screens/shell/kit/View.h"

namespace kelmora {

class ExtendPopup : public View {
public:
    static constexpr std::string_view kTemplate = "ExtendPopup";
    static void Build(Node root);

    // Both are required.
    std::shared_ptr<HeroInfo> origial;  // the source
    std::function<void()> success;

private:
    void Start() override;
    void UpdateView() const;
    void ChooseTarget();
    void Confirm();
    void HandleExtend();

    std::shared_ptr<HeroInfo> target_;
};

}  // namespace kelmora
