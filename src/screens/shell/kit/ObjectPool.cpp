/*
 * Hands out list rows from a queue of free ones kept for each container. ShowRows first frees all
 * children in order, then takes one row per record, so rows left over stay hidden.
 */
#include "screens/shell/kit/ObjectPool.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

Widget ObjectPool::GetObj(Widget wrapper) {
    std::deque<Widget>& freeRows = GetObjectPool(wrapper);
    // With one child and three records, the first row is the template itself and the other two are
    // copies of it.
    if (freeRows.empty()) return Widget(wrapper->AddCopyOf(wrapper->ChildAt(0))).Show();

    const Widget row = freeRows.front();
    freeRows.pop_front();
    return row.Show();
}

void ObjectPool::RemoveObj(Widget row, Widget wrapper) {
    // Drops the old action, so a free row holds on to nothing that it captured.
    if (auto* button = row->GetComponentInChildren<Button>()) button->OnClick(nullptr);
    GetObjectPool(wrapper).push_back(row.Hide());
}

void ObjectPool::RemoveAllObj(Widget wrapper) {
    // Without this, rows that are free already would be queued twice and handed to two records.
    GetObjectPool(wrapper).clear();
    for (Object& row : wrapper->Children()) RemoveObj(row, wrapper);
}

void ObjectPool::ShowItems(Widget wrapper, const ItemList& items) {
    ShowRows(wrapper, items, [](Widget row, const ItemPtr& item) { row.As<InventoryItemSlot>().Present(item); });
}

std::deque<Widget>& ObjectPool::GetObjectPool(Widget wrapper) {
    const auto pool = std::ranges::find(objectPools_, wrapper, &Pool::wrapper);
    return pool != objectPools_.end() ? pool->freeRows : objectPools_.emplace_back(Pool{wrapper}).freeRows;
}

}  // namespace kelmora
