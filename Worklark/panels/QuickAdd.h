#pragma once

#include "QuickAddKind.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace wl {

class Clock;
class Haptics;
class Store;

// Records work the tracker cannot see, in four steps: the kind, the length ending now,
// the project, and the result with an undo.
class QuickAdd : public QWidget
{
    Q_OBJECT
public:
    enum class Step { Kind, Length, Project, Added };

    // Makes the searchable project list of the project step; it calls pick with the chosen project.
    using ListMaker = std::function<QWidget *(std::function<void(const QUuid &)> pick, int width, QWidget *parent)>;

    QuickAdd(Store *store, Clock *clock, Haptics *haptics, ListMaker makeList, std::function<void()> done,
             QWidget *parent = nullptr);

    Step step() const { return m_step; }
    QuickAddKind kind() const { return m_kind; }
    int minutes() const { return m_minutes; }
    bool custom() const { return m_custom; }
    const QList<QUuid> &added() const { return m_added; }
    double addedSeconds() const { return m_addedSeconds; }

    // The actions of the steps' controls.
    void chooseKind(QuickAddKind kind);
    void choosePreset(int minutes);
    void showCustom();
    void setMinutes(int minutes);
    // "Next" and Return in the minutes field: on to the project only with a valid length.
    void next();
    void pickProject(const QUuid &project);
    void undo();
    void back();

    // The header's trailing text at this step.
    QString headerDetail() const;
    QString spanLine() const;

    static const QList<int> presets;

private:
    void setStep(Step step);
    void rebuild();
    QWidget *kindStep();
    QWidget *lengthStep();
    QWidget *projectStep();
    QWidget *addedStep();

    Store *m_store;
    Clock *m_clock;
    Haptics *m_haptics;
    ListMaker m_makeList;
    std::function<void()> m_done;
    Step m_step = Step::Kind;
    QuickAddKind m_kind = QuickAddKind::PhoneCall;
    int m_minutes = 30;
    bool m_custom = false;
    QList<QUuid> m_added;
    std::optional<QUuid> m_addedProject;
    double m_addedSeconds = 0;
    QVBoxLayout *m_layout;
    QWidget *m_page = nullptr;
    QLabel *m_headerDetail = nullptr;
};

} // namespace wl
