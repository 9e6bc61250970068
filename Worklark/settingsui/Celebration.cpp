/*
 * Plays an opening animation once: dots fly outwards and fade while the icon grows and two texts
 * fade in and rise. A single number drives it all. The animation feeds setProgress(), which
 * recolours and shifts the texts and asks Burst to repaint, and Burst reads progress() back as it
 * paints. showEvent() starts the animation, and m_burst keeps later shows from playing it again.
 */
#include "Celebration.h"

#include "GreetingView.h"

#include "look/AppMark.h"
#include "look/CapsuleButton.h"
#include "look/SecondaryText.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace wl {

namespace {

constexpr int burstHeight = 170;
constexpr int iconEdge = 84;
constexpr int textRise = 8;

} // namespace

// The ring of dots with the icon on top, drawn at the celebration's progress.
class Celebration::Burst : public QWidget
{
public:
    explicit Burst(Celebration *owner)
        : QWidget(owner)
        , m_owner(owner)
    {
        setFixedHeight(burstHeight);
        // The dots come to rest 78 from the centre, so 2 * 78 + 20 = 176 leaves 10 on either side
        // for their radius and the spring's overshoot.
        setMinimumWidth(2 * int(burstDistance) + 20);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        const qreal progress = m_owner->progress();
        const QColor primary = palette().color(QPalette::WindowText);
        const QColor secondary = secondaryTextColour(palette());
        painter.setPen(Qt::NoPen);
        // The spring takes progress past 1, hence the clamp. At 0.25 the dots are 75% opaque, and
        // from 1 on they are invisible.
        painter.setOpacity(std::clamp(1.0 - progress, 0.0, 1.0));
        for (int i = 0; i < dotCount; ++i) {
            painter.setBrush(i % 2 == 0 ? primary : secondary);
            const qreal diameter = dotDiameter(i);
            painter.drawEllipse(centre + dotOffset(i, progress), diameter / 2, diameter / 2);
        }
        painter.setOpacity(1);
        // The icon grows from 60% to full size: at progress 0.5 the scale is 0.8 and the edge 84 *
        // 0.8 = 67.2. Progress is not clamped here, so the overshoot lets the icon swell slightly
        // past 84 before it settles.
        const qreal scale = 0.6 + 0.4 * progress;
        const QPixmap icon = applicationIcon(this, iconEdge);
        const QSizeF size(iconEdge * scale, iconEdge * scale);
        painter.drawPixmap(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), icon, QRectF(icon.rect()));
    }

private:
    Celebration *m_owner;
};

Celebration::Celebration(const QString &title, const QString &subtitle, std::function<void()> onDone, QWidget *parent)
    : QWidget(parent)
    , m_burstView(new Burst(this))
    , m_title(new QLabel(title, this))
    , m_subtitle(new QLabel(subtitle, this))
    , m_texts(new QWidget(this))
    , m_done(new CapsuleButton(tr("Let's go"), true, this))
{
    setObjectName(QStringLiteral("celebration"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);
    layout->addWidget(m_burstView);

    auto *texts = new QVBoxLayout(m_texts);
    texts->setSpacing(8);
    m_title->setObjectName(QStringLiteral("celebrationTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    QFont big = m_title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setWeight(QFont::DemiBold);
    m_title->setFont(big);
    texts->addWidget(m_title);
    m_subtitle->setObjectName(QStringLiteral("celebrationSubtitle"));
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setWordWrap(true);
    makeSecondary(m_subtitle);
    texts->addWidget(m_subtitle);
    // The texts fade in through their colours: an opacity effect here, inside the fade of the
    // whole step, kept a picture of the texts from before they were laid out (no title, the
    // subtitle off centre).
    m_titleColour = m_title->palette().color(QPalette::WindowText);
    // Read after makeSecondary() and before the first setProgress(), which overwrites the label's
    // palette with a transparent version of this colour.
    m_subtitleColour = m_subtitle->palette().color(QPalette::WindowText);
    layout->addWidget(m_texts);

    m_done->setObjectName(QStringLiteral("letsGo"));
    m_done->setControlSize(ControlSize::Large);
    // An empty onDone is allowed; the button then does nothing.
    connect(m_done, &CapsuleButton::clicked, this, [onDone = std::move(onDone)] {
        if (onDone) {
            onDone();
        }
    });
    layout->addWidget(m_done, 0, Qt::AlignHCenter);

    // A spring that overshoots a little before it settles.
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(700);
    QEasingCurve spring(QEasingCurve::OutBack);
    spring.setOvershoot(1.2);
    m_animation.setEasingCurve(spring);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setProgress(value.toReal()); });
    // Makes the texts transparent and lowers them before the first show; otherwise they could
    // appear in full colour before the animation sends a value.
    setProgress(0);
}

QPointF Celebration::dotOffset(int index, qreal progress)
{
    // Dot 0 lies to the right and the others follow clockwise, since y grows downwards. Neighbours
    // are 360 / 14, about 25.7 degrees, apart; dot 7 at progress 0.5 sits at about (-39, 0).
    const qreal angle = qreal(index) / dotCount * 2 * M_PI;
    return {burstDistance * std::cos(angle) * progress, burstDistance * std::sin(angle) * progress};
}

qreal Celebration::dotDiameter(int index)
{
    // With 14 dots, numbers 0, 3, 6, 9 and 12 are 7 wide and the rest 5.
    return index % 3 == 0 ? 7 : 5;
}

void Celebration::setProgress(qreal progress)
{
    m_progress = progress;
    // m_progress keeps the overshoot for the burst, but the texts use a clamped value, as an alpha
    // above 1 is not valid.
    const qreal shown = std::clamp(progress, 0.0, 1.0);
    const auto fade = [shown](QLabel *label, QColor colour) {
        // Starts from the stored colour, not the label's current one, which would grow fainter
        // with each call.
        colour.setAlphaF(colour.alphaF() * shown);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    };
    fade(m_title, m_titleColour);
    fade(m_subtitle, m_subtitleColour);
    // The texts rise into place within a height that stays the same, so the window does not move.
    const int rise = qRound(textRise * (1 - shown));
    // The two margins add up to textRise: at shown = 0.25, rise is 6 and the margins are 6 above
    // and 2 below.
    m_texts->setContentsMargins(0, rise, 0, textRise - rise);
    m_burstView->update();
}

void Celebration::startBurst()
{
    if (m_burst) {
        return;
    }
    m_burst = true;
    m_animation.start();
}

void Celebration::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Asked before startBurst() sets the flag, so the fade goes with the burst and is not repeated
    // when the widget is hidden and shown again.
    if (!m_burst) {
        fadeIn(this, 350);
    }
    startBurst();
}

} // namespace wl

#include "moc_Celebration.cpp"
