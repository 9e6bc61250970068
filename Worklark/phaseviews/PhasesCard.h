#pragma once

#include "PhaseDetail.h"
#include "PhaseFigures.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;
class QVBoxLayout;

namespace wl {

class AppPicker;
class PhaseBar;
class TemplateSheet;

// A project's phases with the time in each against its plan, where phases are
// added (new, existing, from a template), opened for editing, marked as the one
// worked on now, moved, removed and turned off for the project.
class PhasesCard : public QWidget
{
    Q_OBJECT
public:
    using Naming = std::function<void(const NameRequest &)>;
    using Maker = std::function<QWidget *(const QUuid &projectID, Naming naming, bool embedded, QWidget *parent)>;

    // Inside the project page's folding row (embedded) it has no card look and,
    // without phases, explains them and offers to turn them on.
    PhasesCard(Store *store, const QUuid &projectID, Naming naming, bool embedded, PhaseViewServices services,
               QWidget *parent = nullptr);

    // What the project page is handed to make its phases card.
    static Maker maker(Store *store, PhaseViewServices services);

    std::optional<QUuid> openPhase() const { return m_open; }
    PhaseDetail *detail() const { return m_detail; }
    PhaseBar *bar() const { return m_bar; }
    TemplateSheet *templateSheet() const;
    AppPicker *appPicker() const;

    // The menus with their items up to date: "Add phase" (or "Your phases" in the
    // explanation) and a line's context menu.
    QMenu *addMenu();
    QMenu *lineMenu(const QUuid &phaseID);

    void toggle(const QUuid &phaseID);
    void close();
    void requestNewPhase();
    void createPhase(const QString &name);
    void useExistingPhase(const QUuid &phaseID);
    void turnOffPhases();
    void chooseTemplate();
    void pickApps(const QUuid &phaseID);
    void workOnThisNow(const QUuid &phaseID);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    QString signature(const PhaseFigures &figures) const;
    void rebuild(const std::optional<PhaseFigures> &figures);
    QWidget *makeExplanation();
    QWidget *makeHeader();
    QWidget *makeLine(const PhaseFigures &figures, const PhaseLine &line);
    QWidget *makeOutsideLine(double seconds);
    QWidget *makeMenuButton(const QString &title, bool full);
    void fillAddMenu(QMenu *menu, bool full);
    void haptic();

    Store *m_store;
    QUuid m_projectID;
    Naming m_naming;
    bool m_embedded;
    PhaseViewServices m_services;
    std::optional<QUuid> m_open;
    QString m_signature;

    QVBoxLayout *m_layout;
    QPointer<QWidget> m_content; // the explanation, or the header and the bar
    QWidget *m_list;
    QPointer<PhaseBar> m_bar;
    QPointer<PhaseDetail> m_detail;
    QPointer<QMenu> m_addMenu;
    QPointer<QMenu> m_lineMenu;
    QPointer<TemplateSheet> m_templateSheet;
    QPointer<AppPicker> m_appPicker;
};

// The time of each top-level phase as a segment of a track that stands for the
// larger of the time spent and the time planned.
class PhaseBar : public QWidget
{
    Q_OBJECT
public:
    struct Segment
    {
        QUuid phaseID;
        qint64 colour = 0;
        double seconds = 0;
    };

    PhaseBar(const QList<Segment> &segments, double scale, QWidget *parent = nullptr);

    // The drawn segments at the bar's present width.
    QList<QRectF> segmentRects() const;
    QSize sizeHint() const override { return {100, height}; }

    static constexpr int height = 10;
    static constexpr qreal gap = 2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Segment> m_segments;
    double m_scale;
};

} // namespace wl
