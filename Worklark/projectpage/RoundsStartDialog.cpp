/*
 * Offers a button to count from now, one for each given day and one to cancel, and reports the
 * answer by signal without changing any data itself. An answer closes the dialog and emits one
 * signal; cancelling emits neither.
 */
#include "RoundsStartDialog.h"

#include "RoundsText.h"
#include "look/CardText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

RoundsStartDialog::RoundsStartDialog(
    const QString &title, const QString &message, const QList<DayTime> &days, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(8);

    QLabel *heading = plainLabel(title, TextRole::Body, nullptr, QFont::DemiBold);
    heading->setWordWrap(true);
    column->addWidget(heading);
    QLabel *text = plainLabel(message, TextRole::Callout, nullptr, QFont::Normal, true);
    text->setWordWrap(true);
    column->addWidget(text);
    column->addSpacing(8);

    auto addAction = [this, column](const QString &label) {
        auto *button = new QPushButton(label, this);
        // Push buttons in a dialog are auto-default otherwise, and Enter could then press one and
        // start a round unasked.
        button->setAutoDefault(false);
        column->addWidget(button);
        m_actions.append(button);
        return button;
    };
    connect(addAction(tr("From now")), &QPushButton::clicked, this, [this] {
        // The dialog closes before the signal goes out, so the receiver already finds it hidden.
        accept();
        Q_EMIT fromNowChosen();
    });
    for (const DayTime &day : days) {
        // Copied for the lambda, which runs on a later click, when the loop's reference is gone.
        const QDateTime start = day.start;
        connect(addAction(roundDayText(day)), &QPushButton::clicked, this, [this, start] {
            accept();
            Q_EMIT dayChosen(start);
        });
    }
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addSpacing(4);
    column->addWidget(cancel);
    setMinimumWidth(320);
}

} // namespace wl

#include "moc_RoundsStartDialog.cpp"
