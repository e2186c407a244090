// The Violet Palace, where heroes are dismissed and gear and books resolved. The yield shows before the player commits.
#pragma once

#include <optional>

#include "game/economy/Resolver.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class ResolvePopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "ResolvePopup";
    static void Build(Node root);

private:
    void Start() override;
    void ChangeType(Resolver::Kind type);
    void SetTitle() const;
    void UpdateView();
    void DrawCandidate(Widget row, const ItemPtr& entry);
    void DrawChoice();
    void HandleResolve();
    void DoResolve();

    std::optional<Resolver> resolver_;  // from the first frame on
};

}  // namespace kelmora
