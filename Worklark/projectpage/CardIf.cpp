/*
 * The caller must place the returned widget, which has no parent set here.
 */
#include "CardIf.h"

#include "look/Card.h"

namespace wl {

QWidget *cardIf(bool on, QWidget *content)
{
    if (!on) {
        return content;
    }
    auto *card = new Card(16);
    card->setContent(content);
    return card;
}

} // namespace wl
