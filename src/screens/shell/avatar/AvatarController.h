// Shows a look on a figure.
#pragma once

#include "engine/core/Component.h"
#include "game/model/Avatar.h"

namespace kelmora {

class AvatarController : public Component {
public:
    const Avatar& GetAvatar() const { return avatar_; }
    void SetAvatar(const Avatar& avatar) { avatar_ = avatar; }

    bool actionFlag = false;

private:
    Avatar avatar_;
};

}  // namespace kelmora
