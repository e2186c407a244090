/*
 * Manages the shared cells through which handles learn that their target is gone.
 */
#include "engine/core/Handle.h"

namespace kelmora {

detail::CellRef::~CellRef() {
    if (cell_ && --cell_->holders == 0) delete cell_;
}

Tracked::Tracked() : cell_(new detail::TrackingCell{this}) {}

// During a tree copy the twin cell may already be held by copied handles, so the copy must adopt
// it.
Tracked::Tracked(const Tracked& original)
    : cell_(original.cell_.Cell()->twin ? original.cell_.Cell()->twin : new detail::TrackingCell) {
    cell_.Cell()->target = this;
}

}  // namespace kelmora
