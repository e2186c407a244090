// What the recruiting terrace and the library have in common: a ticket of three qualities to choose, its count on the
// buttons that spend one or ten, a help box, and the bystanders whose remarks float past. Each twin adds what it draws.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/model/Goods.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class DrawPopup : public ObjectPool {
public:
    // What sets one twin apart in the parts they share.
    struct Terms {
        std::string_view verb;       // "招募"
        std::string_view one;        // the single draw's button
        std::string_view ten;        // the ten-draw's button, which the tutorial points at
        std::string_view qualities;  // the container of the quality tabs
        std::string_view guarantee;  // what an ordinary ten-draw promises
        ItemPtr (*ticket)(int quality);
        std::span<const std::string_view> dialogue;
        std::string_view helpTitle;
        std::string_view helpIntro;    // the help's first line
        std::string_view helpNoun;     // what is drawn: "弟子"
        std::string_view helpPromise;  // what comes before the red one in the help's last line
    };

    static constexpr std::array kQualities = {kCommonTicket, kGoldTicket, kRedTicket};

    // The popup's panel, headed by a picture with `decorate`'s drawing on it, behind the floating remarks and the help
    // button.
    static Node AddFrame(Node root, std::string title, std::string_view banner, void (*decorate)(Node banner));
    // The quality tabs, the ticket and the two buttons, at the foot of either popup.
    static void AddControls(Node panel, const Terms& terms);

protected:
    explicit DrawPopup(const Terms& terms) : terms_(terms) {}

    int quality = kCommonTicket;
    bool loading = false;

    void Start() override;
    virtual void HandleOne() = 0;
    virtual void HandleTen() = 0;
    virtual void Redraw() {}

    // The bag's entry of the chosen ticket, or one of count 0.
    ItemPtr GetTicket() const;
    void UpdateView();

private:
    std::string GetBtnText(const ItemPtr& ticket, int num) const;
    std::string HelpText() const;
    Routine ShowDialogue();

    const Terms& terms_;
};

}  // namespace kelmora
