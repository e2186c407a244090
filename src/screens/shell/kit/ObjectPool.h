// The base of a view with lists. A container's first child is its row template; rows are copies of it, and they are
// hidden and handed out again rather than destroyed. A row keeps what it showed before, so a view fills all of it:
//
//     ShowRows(Child("Wrapper"), mails, [this](Widget row, const MailPtr& mail) { row["Title"].SetText(mail->title);
//     });
#pragma once

#include <deque>
#include <vector>

#include "screens/shell/kit/View.h"

namespace kelmora {

class ObjectPool : public View {
public:
    // An active row: the first free one, else a new last child.
    Widget GetObj(Widget wrapper);
    void RemoveObj(Widget row, Widget wrapper);
    // Frees every row, the template included; they are handed out again in their order.
    void RemoveAllObj(Widget wrapper);

    // One row for each of `records`, drawn by fill(row, record).
    template <class Records, class Fill>
    void ShowRows(Widget wrapper, const Records& records, Fill&& fill) {
        RemoveAllObj(wrapper);
        for (const auto& record : records) fill(GetObj(wrapper), record);
    }

    // The same for a container of item slots, each of which shows its count and opens its tooltip.
    void ShowItems(Widget wrapper, const ItemList& items);

private:
    struct Pool {
        Widget wrapper;
        std::deque<Widget> freeRows;
    };

    std::deque<Widget>& GetObjectPool(Widget wrapper);

    std::vector<Pool> objectPools_;
};

}  // namespace kelmora
