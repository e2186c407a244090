// The first scene: the agreement, the choice of an area, and the way through the store platform to the game server.
#pragma once

#include <optional>

#include "engine/io/StorePlatform.h"
#include "game/online/Account.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class BusyButton;

class Login : public ObjectPool {
public:
    static constexpr std::string_view kScene = "Login";
    static void Build(Node root);

private:
    void Start() override;

    void InitAgreement();
    void HandleAgree();

    void InitAreas();
    void PickArea(int area);
    void SetChecked(bool checked);

    void HandleLogin();
    void PaviloLoginAsync();
    void Auth();
    void DoLogin();
    void Fail(std::string_view message) const;
    BusyButton& LoginButton() const;

    int area_ = Account::kAreaCount;
    bool checkedFlag_ = false;  // the player has confirmed the area; only then is it sent
    std::optional<PlatformProfile> profile_;
};

}  // namespace kelmora
