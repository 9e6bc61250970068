/*
 * Lists received mail and bug reports in rows, and shows one message in full under its own row.
 * load fetches the items and keeps them, so a change of filter picks from what is held and sends
 * no request. Opening a row sends a second request for that message, and its answer lands in
 * m_message. State changes end in refresh, which discards the rows and builds them again from the
 * members, so the members must be set before it runs. Rows are made in batches as the form is
 * scrolled towards its end.
 */
#include "AdminInbox.h"

#include "MessageText.h"

#include "AdminClient.h"
#include "AdminTexts.h"
#include "AdminViews.h"
#include "StaffForm.h"
#include "StaffPageTexts.h"
#include "look/SecondaryText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

namespace wl {

namespace {

// The value is what shown splits at commas and compares with an item's "kind"; the label is what
// the picker displays.
const struct
{
    const char *value;
    const char *label;
} filters[] = {{"", "Everything"}, {"mail", "Emails"}, {"bug", "Bug reports"}};

QStringList texts(const QList<J> &list)
{
    QStringList names;
    for (const J &entry : list) {
        names.append(entry.text());
    }
    return names;
}

} // namespace

// refresh touches m_missingLabel, m_loading and m_list, so it can run only once these are made. It
// runs before load to put the page in its waiting state.
AdminInbox::AdminInbox(AdminClient *admin, QWidget *parent)
    : QWidget(parent)
    , m_admin(admin)
{
    StaffForm *form = staffPageForm(this);
    connect(form, &StaffForm::scrolledNearEnd, this, [this] { m_batches.more(); });
    m_section = form->addSection(QCoreApplication::translate("wl::AdminInbox", "Mail sent to addresses at worklark.app, and bug reports from the app"));
    auto *pickerRow = new QWidget;
    auto *pickerLayout = new QHBoxLayout(pickerRow);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->addWidget(adminLabel(QCoreApplication::translate("wl::AdminInbox", "Show"), pickerRow));
    pickerLayout->addStretch(1);
    m_picker = new QComboBox(pickerRow);
    for (const auto &filter : filters) {
        m_picker->addItem(QString::fromLatin1(filter.label), QString::fromLatin1(filter.value));
    }
    pickerLayout->addWidget(m_picker);
    m_section->addFixedRow(pickerRow);
    // Connected after the items are added, because adding the first item to an empty combo box
    // already changes its current index. The slot would then run before the widgets that refresh
    // uses exist.
    connect(m_picker, &QComboBox::currentIndexChanged, this, [this](int index) { setFilter(m_picker->itemData(index).toString()); });

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    m_missingLabel = staffColouredLabel(QString(), staffRed(), body);
    column->addWidget(m_missingLabel);
    m_list = staffListColumn();
    m_loading = new Loading(m_list, body);
    column->addWidget(m_loading);
    m_section->addFixedRow(body);
    refresh();
    load();
}

// A failed load replaces only m_failure: items and missing names from an earlier answer stay. A
// good answer clears the old failure.
void AdminInbox::load()
{
    m_admin->request(QStringLiteral("inbox"), {}, this, [this](const AdminClient::Outcome &outcome) {
        if (outcome.ok()) {
            m_items = outcome.value["list"].array();
            m_missing = texts(outcome.value["missing"].array());
            m_failure.reset();
        } else {
            m_failure = outcome.failure;
        }
        refresh();
    });
}

// The picker and m_filter are kept in step by going through the picker first. When the filter
// belongs to another entry, selecting that entry emits currentIndexChanged, which calls this
// method again with the same value; that second call finds the index already right and stores the
// filter. A filter the picker doesn't hold, such as "mail,bug", gives index -1 and is stored
// directly, leaving the picker as it was.
void AdminInbox::setFilter(const QString &filter)
{
    const int index = m_picker->findData(filter);
    if (index >= 0 && m_picker->currentIndex() != index) {
        m_picker->setCurrentIndex(index);
        return;
    }
    if (filter != m_filter) {
        m_filter = filter;
        refresh();
    }
}

void AdminInbox::setOpen(const std::optional<QString> &id)
{
    // The answer for a row that is no longer open is dropped: it would show one
    // message under another's row.
    if (m_messageCall != 0) {
        m_admin->cancel(m_messageCall);
        m_messageCall = 0;
    }
    m_open = id;
    // Cleared before the refresh below, so the newly opened row shows the loading view and not the
    // text of the message opened before it.
    m_message.reset();
    if (id) {
        m_messageCall = m_admin->request(QStringLiteral("message"), {{QStringLiteral("message"), *id}}, this,
                                         [this](const AdminClient::Outcome &outcome) {
                                             m_messageCall = 0;
                                             // A failure is stored as a message whose "text" is
                                             // the error line. m_message is then set either way,
                                             // and messageView shows the error as the body where
                                             // it would otherwise go on waiting.
                                             m_message = outcome.ok() ? outcome.value
                                                                      : J(QJsonObject {{QStringLiteral("text"), QCoreApplication::translate("wl::AdminInbox", "Couldn't load this message.")}});
                                             refresh();
                                         });
    }
    refresh();
}

// Keeps the items' order and stops at maxShown matches, not at maxShown items looked at: with 400
// items of which every second one matches, it returns the first 150 matches and stops at about the
// 300th item. A filter with no kinds in it lets each item through, and before the first answer the
// result is empty.
QList<J> AdminInbox::shown() const
{
    const QStringList kinds = m_filter.split(u',', Qt::SkipEmptyParts);
    QList<J> shown;
    for (const J &item : m_items.value_or(QList<J>())) {
        if (kinds.isEmpty() || kinds.contains(item["kind"].text())) {
            shown.append(item);
            if (shown.size() == maxShown) {
                break;
            }
        }
    }
    return shown;
}

// Joins the parts that are present: an item with a recipient and two files reads "who → to · 2
// files · time", and one with neither reads "who · time".
QString AdminInbox::meta(const J &item)
{
    QString meta = item["who"].text();
    if (const auto to = item["to"].string()) {
        meta += QStringLiteral(" → ") + *to;
    }
    const qint64 files = item["files"].toInt();
    if (files > 0) {
        meta += QStringLiteral(" · ") + countText(files, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 file"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n files"));
    }
    return meta + QStringLiteral(" · ") + adminDateTime(item["at"]);
}

QString AdminInbox::caption() const
{
    const J message = m_message.value_or(J());
    const QStringList copied = texts(message["cc"].array());
    // The two-argument form of arg fills both places in one pass, so a "%2" inside a sender's text
    // is not taken for a place to fill.
    return QCoreApplication::translate("wl::AdminInbox", "From %1 to %2").arg(message["from"].text(), texts(message["to"].array()).join(QStringLiteral(", ")))
        + (copied.isEmpty() ? QString() : QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminInbox", "cc %1").arg(copied.join(QStringLiteral(", "))));
}

QString AdminInbox::body() const
{
    const J message = m_message.value_or(J());
    // Tells a field that is absent or not a string (no value) from one that is an empty string, so
    // messageBodyText can see which forms the message has.
    const auto textOf = [](const J &value) { return value.value().isString() ? std::optional<QString>(value.value().toString()) : std::nullopt; };
    return messageBodyText(textOf(message["text"]), textOf(message["html"]));
}

QList<QPair<QString, QUrl>> AdminInbox::attachments() const
{
    QList<QPair<QString, QUrl>> files;
    for (const J &file : m_message.value_or(J())["files"].array()) {
        // StrictMode turns a malformed address into an invalid QUrl instead of repairing it. Files
        // whose address opensAsAttachment turns down get no link at all.
        const QUrl address(file["url"].text(), QUrl::StrictMode);
        if (!opensAsAttachment(address)) {
            continue;
        }
        files.append({QCoreApplication::translate("wl::AdminInbox", "%1 (%2 KB)")
                          .arg(file["name"].text(), QString::number(attachmentKilobytes(file["size"].toInt()))),
                      address});
    }
    return files;
}

QString AdminInbox::missingLine() const
{
    // Names are joined with "and" throughout, so three of them read "A and B and C".
    return m_missing.isEmpty() ? QString() : QCoreApplication::translate("wl::AdminInbox", "Couldn't load %1 just now.").arg(m_missing.join(QCoreApplication::translate("wl::AdminInbox", " and ")));
}

QWidget *AdminInbox::messageView()
{
    auto *view = new QWidget;
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(28, 4, 0, 4);
    layout->setSpacing(8);
    // No message yet means its request is still running. The answer calls refresh, which builds
    // this view anew with the content.
    if (!m_message) {
        layout->addWidget(new Loading(new QWidget, view));
        return view;
    }
    QLabel *captionLabel = adminLabel(caption(), view);
    captionLabel->setFont(adminCaptionFont(captionLabel->font()));
    captionLabel->setWordWrap(true);
    makeSecondary(captionLabel);
    layout->addWidget(captionLabel);
    auto *text = new MessageText(body(), view);
    text->setObjectName(QStringLiteral("messageBody"));
    layout->addWidget(text);
    for (const auto &[label, address] : attachments()) {
        auto *link = new QPushButton(label, view);
        link->setFlat(true);
        link->setFont(adminCaptionFont(link->font()));
        link->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); text-align: left; border: none; padding: 0; }"));
        link->setCursor(Qt::PointingHandCursor);
        // The address is copied into the handler, since the list that attachments returned is gone
        // by the time the link is clicked.
        connect(link, &QPushButton::clicked, this, [address = address] { QDesktopServices::openUrl(address); });
        layout->addWidget(link, 0, Qt::AlignLeft);
    }
    return view;
}

// An item without an "id" can't be asked for, so it gets the plain line with no arrow to open it.
QWidget *AdminInbox::itemRow(const J &item)
{
    const QString kind = item["kind"].text();
    auto *line = new AdminLine({{kind, kind == QLatin1String("bug") ? staffRed() : staffSecondary(this)}}, item["what"].text(), meta(item));
    const auto id = item["id"].string();
    if (!id) {
        return line;
    }
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *top = new QHBoxLayout;
    auto *disclose = new QToolButton(row);
    const bool open = m_open == *id;
    disclose->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    disclose->setAutoRaise(true);
    disclose->setAccessibleName(*id);
    disclose->setObjectName(QStringLiteral("disclose"));
    // The handler keeps the open state the row was built with. That stays right because setOpen
    // refreshes, and so replaces the row, each time the open item changes.
    connect(disclose, &QToolButton::clicked, this, [this, id = *id, open] { setOpen(open ? std::nullopt : std::optional<QString>(id)); });
    top->addWidget(disclose, 0, Qt::AlignTop);
    line->setParent(row);
    top->addWidget(line, 1);
    layout->addLayout(top);
    if (open) {
        layout->addWidget(messageView());
    }
    return row;
}

void AdminInbox::refresh()
{
    m_missingLabel->setText(missingLine());
    m_missingLabel->setVisible(!m_missing.isEmpty());
    m_loading->setFailure(m_failure);
    m_loading->setLoaded(m_items.has_value());
    clearStaffList(m_list);
    QVBoxLayout *rows = staffListRows(m_list);
    const QList<J> listed = shown();
    // Said only once items have arrived, so a list still loading is not reported as empty.
    if (m_items && listed.isEmpty()) {
        rows->addWidget(new Empty(QCoreApplication::translate("wl::AdminInbox", "Nothing here.")));
    }
    // The open row is made with the first rows, wherever it is in the list.
    qsizetype first = 0;
    for (qsizetype index = 0; index < listed.size(); ++index) {
        // The test of m_open comes first because two empty optionals compare equal: with nothing
        // open, an item without an "id" would otherwise match.
        if (m_open && listed.at(index)["id"].string() == m_open) {
            // Counts rows, not positions: an open row at index 70 gives 71, and the loop below
            // asks for batches until 71 rows are built. It stays 0 when the open item is filtered
            // out; m_open is kept, so the item is open again when the filter lets it back in.
            first = index + 1;
        }
    }
    // The builder holds its own copy of the list, because it is called again on later scrolling
    // and its indexes must still mean the same items.
    m_batches.start(listed.size(), [this, rows, listed](qsizetype index) { rows->addWidget(itemRow(listed.at(index))); });
    while (m_batches.built() < first) {
        m_batches.more();
    }
}

} // namespace wl

#include "moc_AdminInbox.cpp"
