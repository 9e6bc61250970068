/*
 * Turns one question into a card and sends the answer back to Asks under the question's ID: a
 * project's ID from a button or the menu, or no value for "Not work". The wording, the symbol and
 * the choice of buttons come from the functions in AskCardText. The list of offered projects is
 * used twice, first for the buttons and then to keep those projects out of the menu. Everything is
 * read once, while the card is built.
 */
#include "AskCard.h"

#include "AskCardText.h"
#include "look/CardText.h"
#include "CornerCardFrame.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/Palette.h"
#include "pictures/ProjectIcon.h"
#include "look/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

// A project button's label: icon, name on one line, and the return symbol for the
// suggested project.
void fillProjectButton(CapsuleButton *button, Store *store, const Project &project, bool suggested)
{
    // The layout sits on the button itself, whose own text is empty, and takes its side margins
    // from the button's control size.
    auto *row = new QHBoxLayout(button);
    const QMarginsF padding = CapsuleButton::padding(button->controlSize());
    row->setContentsMargins(qRound(padding.left()), 0, qRound(padding.right()), 0);
    row->setSpacing(8);
    auto *icon = new ProjectIcon(store, project, 16, button);
    // Lets the mouse through to the button; otherwise a click on the icon would land on the child.
    // The name and the return symbol need the same.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto *name = plainLabel(project.name, TextRole::Body, button);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (button->filled()) {
        QPalette palette = name->palette();
        // Both roles are set, so the name has the ink colour whichever of them it is drawn with.
        palette.setColor(QPalette::WindowText, onInkColour());
        palette.setColor(QPalette::ButtonText, onInkColour());
        name->setPalette(palette);
    }
    row->addWidget(name, 1, Qt::AlignVCenter);
    if (suggested) {
        QLabel *mark = symbolLabel(QStringLiteral("return"), secondaryTextColour(button->palette()), 14, button);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(mark, 0, Qt::AlignVCenter);
    }
}

} // namespace

AskCard::AskCard(Store *store, Asks *asks, const Asks::Ask &ask, const QDate &today, QWidget *parent)
    : QWidget(parent)
{
    CornerCardFrame *frame = CornerCardFrame::fill(this);
    QVBoxLayout *content = frame->content();
    const QUuid id = ask.id;

    // A single phone call gets no count line. m_count then stays null, as it does for other kinds,
    // so callers of countLabel() must allow for that.
    if (std::holds_alternative<Asks::Phone>(ask.kind) && asks->phoneCallsToSort() >= 2) {
        m_count = plainLabel(tr("%n calls on your phone to sort", nullptr, asks->phoneCallsToSort()), TextRole::Caption,
                             frame, QFont::Medium, true);
        content->addWidget(m_count);
    }

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    QLabel *symbol = symbolLabel(askSymbol(ask.kind), palette().color(QPalette::WindowText), 18, frame);
    symbol->setFixedSize(24, 24);
    symbol->setAlignment(Qt::AlignCenter);
    header->addWidget(symbol, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    m_title = plainLabel(askTitle(ask), TextRole::Body, frame, QFont::DemiBold);
    m_title->setWordWrap(true);
    m_title->setMaximumHeight(m_title->fontMetrics().lineSpacing() * 2);
    m_line = plainLabel(askLine(ask, today), TextRole::Callout, frame, QFont::Normal, true);
    m_line->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_line);
    header->addLayout(texts, 1);
    content->addLayout(header);

    // The suggested project may have gone from the store since the question was made; the card
    // then behaves as if nothing had been suggested.
    const std::optional<Project> suggested = ask.suggested ? store->project(*ask.suggested) : std::nullopt;
    const QList<Project> offered = askProjects(store->recentProjects(4), suggested);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    for (const Project &project : offered) {
        // The list is empty only on the first pass, so just the first button is filled. That is
        // the suggested project if there is one, otherwise the most prominent recent one, which
        // carries no return symbol.
        auto *button = new CapsuleButton(QString(), m_projectButtons.isEmpty(), frame);
        // The button has no text of its own, so a screen reader needs the name from here.
        button->setAccessibleName(project.name);
        fillProjectButton(button, store, project, suggested && suggested->id == project.id);
        button->setMinimumHeight(button->sizeHint().height());
        buttons->addWidget(button);
        m_projectButtons.append(button);
        const QUuid projectID = project.id;
        // The IDs are captured by value, because the click comes long after the loop variable and
        // the ask reference are gone.
        connect(button, &CapsuleButton::clicked, asks, [asks, id, projectID] { asks->answer(id, projectID); });
    }
    if (!m_projectButtons.isEmpty()) {
        content->addLayout(buttons);
    } else {
        // The layout was never added to the card, so nothing else owns it.
        delete buttons;
    }

    auto *bottom = new QHBoxLayout;
    auto *other = new QToolButton(frame);
    other->setText(tr("Other project"));
    other->setFont(cardFont(TextRole::Callout));
    other->setAutoRaise(true);
    other->setPopupMode(QToolButton::InstantPopup);
    m_otherMenu = new QMenu(other);
    QList<NamedItem> items;
    for (const Project &project : store->activeProjects()) {
        // Projects that already have a button are left out, so each active project is offered in
        // one place.
        const bool shown = std::any_of(offered.cbegin(), offered.cend(),
                                       [&](const Project &button) { return button.id == project.id; });
        if (!shown) {
            items.append({project.id, project.name});
        }
    }
    addItemActions(m_otherMenu, items, [asks, id](const QUuid &project) { asks->answer(id, project); });
    other->setMenu(m_otherMenu);
    bottom->addWidget(other);
    bottom->addStretch(1);
    m_notWork = new QPushButton(tr("Not work"), frame);
    m_notWork->setFont(cardFont(TextRole::Callout));
    m_notWork->setFlat(true);
    // No value is the answer that the time belongs to no project.
    connect(m_notWork, &QPushButton::clicked, asks, [asks, id] { asks->answer(id, std::nullopt); });
    bottom->addWidget(m_notWork);
    content->addLayout(bottom);
}

} // namespace wl

#include "moc_AskCard.cpp"
