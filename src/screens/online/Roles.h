// The scene "Roles": the roles of a returning account, its own first. Choosing one goes on with the device's data, or
// restores the role's cloud save when that was made on another device, and then opens the home view.
#pragma once

#include <memory>

#include "game/foundation/UtilStore.h"
#include "game/model/UserBattleArray.h"
#include "game/online/SyncData.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class Roles : public ObjectPool {
public:
    static constexpr std::string_view kScene = "Roles";
    static void Build(Node root);

private:
    void Start() override;

    void GetLinkUserList();
    void DrawRow(Widget row, const UserBattleArray& role, int rank) const;

    void Choose(const std::shared_ptr<UserBattleArray>& role);
    void Chosen(const UserBattleArray& role, const CloudSave& save);
    void DoLogin(const StoreMap& save, const UserInfo& target);
    void ResetData(const StoreMap& save, const UserInfo& account);
    // Ends the manager of the old data; the home view makes a new one from the store.
    void Restart();
    void Fail(std::string_view text);

    bool choosing_ = false;  // from a press until the home view opens, or the choice has failed
};

}  // namespace kelmora
