/*
 * Steps through a list of object names, laying a mask over each target in turn. Mask stores the
 * list and calls Exec, which consumes one name per step; a press on the mask comes back through
 * Next, and after a pause DoNext either continues or clears the list.
 */
#include "screens/shell/GuideHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/Guide.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

GuideHandler* GuideHandler::Find() {
    return GameManager::gm ? GameManager::gm->GetObject().GetComponent<GuideHandler>() : nullptr;
}

void GuideHandler::Mask(std::vector<std::string> names) {
    targetNames_ = std::move(names);
    ++chain_;
    Exec();
}

void GuideHandler::Exec() {
    if (targetNames_.empty()) return;
    // A chain starts with the scene that its first step leads to; the player may stand there already.
    if (targetNames_.front() == Engine::Current().SceneName()) {
        // For a chain of "Trial" and then a button, a player already in the scene "Trial" starts
        // directly at the button.
        targetNames_.erase(targetNames_.begin());
        if (targetNames_.empty()) return;
    }
    if (Object* const target = FindTarget(targetNames_.front())) OpenPopup<Guide>().MaskGuide(*target);
    targetNames_.erase(targetNames_.begin());
}

Object* GuideHandler::FindTarget(std::string_view name) {
    Engine& engine = Engine::Current();
    // Names of the hub bar are searched under the canvas's "Nav" instead of in the whole scene;
    // without a canvas or bar there is no target.
    if (std::ranges::find(navList, name) == navList.end()) return engine.FindActive(name);
    Object* const canvas = engine.FindActive("Canvas");
    Object* const nav = canvas ? canvas->Find("Nav") : nullptr;
    return nav ? nav->Find(name) : nullptr;
}

void GuideHandler::Next(bool targetFlag, int chain) {
    StartRoutine(DoNext(targetFlag, chain));
}

Routine GuideHandler::DoNext(bool targetFlag, int chain) {
    co_await Seconds(kStepSeconds);
    // Mask may have run during the wait. A press made on chain 3 then finds chain_ at 4 and leaves
    // the new list alone.
    if (chain != chain_) co_return;
    if (targetFlag) {
        Exec();
    } else {
        targetNames_.clear();
    }
}

}  // namespace kelmora
