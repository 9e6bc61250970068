/*
 * Shows the welcome as a modal dialog that holds one step widget at a time. setStep() throws the
 * old step away, asks the matching builder for the new one and fades it in. A step moves on
 * through a callback or a click that ends in another setStep() call, so control runs from the
 * name, through the sign-in where it is needed, to the tour and the celebration. m_view is the
 * step on show, and the name field and its two buttons exist only during the first step. Return
 * goes through keyPressEvent(), which can drop one that belongs to the sign-in code.
 */
#include "GreetingView.h"

#include "Celebration.h"
#include "FeatureTour.h"
#include "SettingsTexts.h"

#include "accounts/Account.h"
#include "accountviews/SignInSheet.h"
#include "look/AppMark.h"
#include "look/CapsuleButton.h"
#include "look/SecondaryText.h"
#include "platform/Greeting.h"
#include "platform/Settings.h"
#include "texts/Blanks.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace wl {

namespace {

constexpr auto userNameKey = "userName";
constexpr int greetingWidth = 440;
constexpr int margin = 32;
constexpr int greetingIconEdge = 76;
// A Return this soon after the key that completed the sign-in code was typed with the code.
constexpr quint64 returnWithTheCode = 1500;

} // namespace

// The effect starts at zero opacity before the animation runs, so the widget doesn't flash at full
// strength first. The widget owns both the effect and the animation, so deleting it halfway
// through a fade takes them along.
void fadeIn(QWidget *widget, int milliseconds)
{
    auto *opacity = new QGraphicsOpacityEffect(widget);
    opacity->setOpacity(0);
    widget->setGraphicsEffect(opacity);
    auto *fade = new QPropertyAnimation(opacity, "opacity", widget);
    fade->setDuration(milliseconds);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    // The effect goes when the fade ends, so the step paints as it always does.
    QObject::connect(fade, &QPropertyAnimation::finished, widget, [widget] { widget->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

GreetingView::GreetingView(Account *account, Settings *settings, Hooks hooks, QWidget *parent)
    : QDialog(parent)
    , m_account(account)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("greeting"));
    setWindowTitle(tr("Welcome"));
    setModal(true);
    setFixedWidth(greetingWidth);
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(22);
    // The dialog follows the layout's size hint, so its height changes with each step.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    // The dialog isn't visible yet, so this first step appears without a fade.
    setStep(Step::name);
}

void GreetingView::setStep(Step step)
{
    m_step = step;
    m_codeCompletedAt.reset();
    if (m_view) {
        // Often the old step's own button or callback is still running here, so the step is hidden
        // at once, which frees its room in the layout, and deleted only later.
        m_view->hide();
        m_view->deleteLater();
    }
    // These three are children of the name step and go with it. Only nameStep() sets them again,
    // so on the later steps nameField(), continueButton() and restoreLink() give null.
    m_name = nullptr;
    m_continue = nullptr;
    m_restore = nullptr;
    switch (step) {
    case Step::name:
        m_view = nameStep();
        break;
    case Step::account:
        m_view = accountStep();
        break;
    case Step::tour:
        m_view = tourStep();
        break;
    case Step::done:
        m_view = doneStep();
        break;
    }
    // The width left between the margins: 440 - 2 * 32 = 376.
    m_view->setFixedWidth(greetingWidth - 2 * margin);
    m_layout->addWidget(m_view);
    m_view->show();
    if (isVisible() && step != Step::done) {
        // Each new step fades in; the celebration brings its own entrance.
        fadeIn(m_view, 450);
    }
    if (m_name) {
        m_name->setFocus();
    }
}

QWidget *GreetingView::nameStep()
{
    auto *view = new QWidget(this);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);
    auto *icon = new QLabel(view);
    icon->setPixmap(applicationIcon(this, greetingIconEdge));
    icon->setFixedSize(greetingIconEdge, greetingIconEdge);
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(6);
    auto *welcome = new QLabel(tr("Welcome to Worklark"), view);
    QFont big = welcome->font();
    big.setPointSizeF(big.pointSizeF() * 1.7);
    big.setWeight(QFont::DemiBold);
    welcome->setFont(big);
    welcome->setAlignment(Qt::AlignCenter);
    heading->addWidget(welcome);
    auto *question = new QLabel(tr("What's your name?"), view);
    question->setAlignment(Qt::AlignCenter);
    makeSecondary(question);
    heading->addWidget(question);
    layout->addLayout(heading);

    m_name = new QLineEdit(view);
    m_name->setObjectName(QStringLiteral("greetingName"));
    m_name->setPlaceholderText(tr("Your name"));
    m_name->setAlignment(Qt::AlignCenter);
    QFont larger = m_name->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    m_name->setFont(larger);
    m_name->setFixedWidth(260);
    // A name given earlier shows again.
    m_name->setText(m_settings ? m_settings->stringValue(QLatin1String(userNameKey)) : QString());
    layout->addWidget(m_name, 0, Qt::AlignHCenter);

    m_continue = new CapsuleButton(tr("Continue"), true, view);
    m_continue->setObjectName(QStringLiteral("greetingContinue"));
    m_continue->setControlSize(ControlSize::Large);
    layout->addWidget(m_continue, 0, Qt::AlignHCenter);
    auto enable = [this] { m_continue->setEnabled(!trimBlanks(m_name->text()).isEmpty()); };
    // The stored name was filled in before the signal is connected, so the button's first state
    // has to be set by hand.
    enable();
    connect(m_name, &QLineEdit::textChanged, this, enable);
    connect(m_continue, &CapsuleButton::clicked, this, &GreetingView::continueFromName);

    m_restore = new QPushButton(tr("Moving from another computer? Restore a backup…"), view);
    m_restore->setObjectName(QStringLiteral("greetingRestore"));
    m_restore->setFlat(true);
    // An auto-default button takes Return itself while it has the focus; with this off, the key
    // reaches keyPressEvent() and continues instead.
    m_restore->setAutoDefault(false);
    m_restore->setCursor(Qt::PointingHandCursor);
    m_restore->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: palette(link); }"));
    connect(m_restore, &QPushButton::clicked, this, &GreetingView::restoreBackup);
    layout->addWidget(m_restore, 0, Qt::AlignHCenter);
    return view;
}

QWidget *GreetingView::accountStep()
{
    return new SignInSheet(m_account, [this] {
        // The time is read while m_view is still the sheet and stored only after setStep(), which
        // replaces m_view and clears m_codeCompletedAt. In any other order it would be lost.
        const auto *sheet = qobject_cast<SignInSheet *>(m_view);
        const std::optional<quint64> codeCompletedAt = sheet ? sheet->codeCompletedAt() : std::nullopt;
        setStep(Step::tour);
        m_codeCompletedAt = codeCompletedAt;
    }, this);
}

QWidget *GreetingView::tourStep()
{
    auto *tour = new FeatureTour(tr("A few things Worklark does"), tr("You can change all of this later in Settings."),
                                 m_settings, [this] { setStep(Step::done); }, m_hooks.requestNotifications, this);
    tour->continueButton()->setFocus();
    return tour;
}

QWidget *GreetingView::doneStep()
{
    const std::optional<QString> first = firstName(m_settings);
    auto *celebration = new Celebration(SettingsTexts::celebrationTitle(first), tr("Now go and do some good work."),
                                        [this] {
                                            if (m_hooks.onDone) {
                                                m_hooks.onDone();
                                            } else {
                                                // Without a hook the dialog closes itself through
                                                // accept(), since reject() is overridden and doesn't
                                                // close it.
                                                accept();
                                            }
                                        },
                                        this);
    celebration->doneButton()->setFocus();
    return celebration;
}

void GreetingView::keyPressEvent(QKeyEvent *event)
{
    // Return runs each step's main button, as the window's default action.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The code sends itself at its sixth digit, and the tour may already stand when the
        // Return typed after it arrives: that Return must not skip the tour and its switches.
        const std::optional<quint64> codeCompletedAt = std::exchange(m_codeCompletedAt, std::nullopt);
        // With the code complete at 10000, a Return at 10400 is dropped and one at 11500 counts.
        // The first test keeps the unsigned subtraction from wrapping round. The exchange above
        // has already cleared the time, so only the first Return is checked and a second one works
        // at once.
        if (codeCompletedAt && event->timestamp() >= *codeCompletedAt
            && event->timestamp() - *codeCompletedAt < returnWithTheCode) {
            return;
        }
        // The sign-in step has no branch here: a Return that gets this far is swallowed and does
        // nothing.
        if (m_step == Step::name) {
            continueFromName();
        } else if (auto *tour = qobject_cast<FeatureTour *>(m_view)) {
            tour->finish();
        } else if (auto *celebration = qobject_cast<Celebration *>(m_view)) {
            celebration->doneButton()->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog sends both Escape and the close button here. The base method isn't called, so the dialog
// stays open on every step, also while the quit hook asks.
void GreetingView::reject()
{
    if (m_step == Step::account && m_hooks.quit) {
        m_hooks.quit();
    }
}

void GreetingView::continueFromName()
{
    // This is public and Return calls it too, without going through the button, so it checks the
    // step and the empty name itself.
    if (m_step != Step::name || !m_name) {
        return;
    }
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        return;
    }
    if (m_settings) {
        m_settings->setValue(QLatin1String(userNameKey), name);
    }
    // An account that is missing, isn't required or already has a session leads straight to the
    // tour.
    const bool needsSignIn = m_account && m_account->requireAccount() && !m_account->hasSession();
    setStep(needsSignIn ? Step::account : Step::tour);
}

void GreetingView::restoreBackup()
{
    if (m_hooks.restoreBackup) {
        m_hooks.restoreBackup();
    }
}

} // namespace wl

#include "moc_GreetingView.cpp"
