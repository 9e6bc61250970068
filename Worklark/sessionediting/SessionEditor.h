#pragma once

#include "SessionEditorMaker.h"
#include "SessionEditorRules.h"

#include "panels/Popover.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

class QLabel;
class QTimeEdit;

namespace wl {

class CapsuleButton;
class Clock;
class Haptics;
class PhasePicker;
class ProjectChooser;
class SessionEditorChip;
class Store;

// The small form in which the user adds time by hand, or changes or deletes one
// session. It works on its own copy of the values and writes the store only on
// Save (or Add) and Delete, each as one write, so one undo step. Cancel and
// Escape write nothing. done closes whatever shows the editor.
class SessionEditor : public QWidget
{
    Q_OBJECT
public:
    static constexpr int editorWidth = 400;

    // No session: new time, on the preset project when one is given.
    SessionEditor(Store *store, Clock *clock, Haptics *haptics, const std::optional<Session> &session,
                  const std::optional<QUuid> &presetProject, std::function<void()> done, QWidget *parent = nullptr);
    ~SessionEditor() override;

    bool isAdding() const { return !m_session.has_value(); }
    const EditorValues &values() const { return m_values; }
    double length() const;
    bool canSave() const;

    // The user's actions, as the controls run them.
    void pickProject(const QUuid &projectID);
    void pickPhase(const std::optional<QUuid> &phaseID);
    void moveToDay(const QDateTime &day);
    void chooseLength(int seconds);
    void setStartTime(const QTime &time);
    void setEndTime(const QTime &time);
    void openDayPicker();
    void save();
    void deleteSession();
    void cancel();

    QLabel *titleLabel() const { return m_title; }
    ProjectChooser *projectChooser() const { return m_chooser; }
    // Present only while the chosen project has phases.
    QWidget *phaseBlock() const { return m_phaseBlock; }
    PhasePicker *phasePicker() const { return m_phasePicker; }
    SessionEditorChip *todayChip() const { return m_today; }
    SessionEditorChip *yesterdayChip() const { return m_yesterday; }
    SessionEditorChip *otherDayChip() const { return m_otherDay; }
    const QList<SessionEditorChip *> &lengthChips() const { return m_lengthChips; }
    QTimeEdit *fromField() const { return m_from; }
    QTimeEdit *toField() const { return m_to; }
    QLabel *lengthLabel() const { return m_length; }
    // Null when adding time.
    QAbstractButton *deleteButton() const { return m_delete; }
    CapsuleButton *cancelButton() const { return m_cancel; }
    CapsuleButton *saveButton() const { return m_save; }
    Popover *dayPickerPopover() const { return m_dayPopover; }
    QCalendarWidget *dayPicker() const { return m_calendar; }

private:
    void build();
    QWidget *buildPhaseBlock();
    QWidget *buildDayBlock();
    QWidget *buildLengthBlock();
    QLayout *buildTimeRow();
    QLayout *buildButtonRow();
    void refresh();
    void refreshPhaseBlock();
    void refreshDays();
    void refreshTimes();
    void dayPicked(const QDate &date);
    QDateTime now() const;

    Store *m_store;
    Clock *m_clock;
    Haptics *m_haptics;
    std::optional<Session> m_session;
    std::function<void()> m_done;
    EditorValues m_values;

    QLabel *m_title = nullptr;
    ProjectChooser *m_chooser = nullptr;
    QWidget *m_phaseBlock = nullptr;
    PhasePicker *m_phasePicker = nullptr;
    SessionEditorChip *m_today = nullptr;
    SessionEditorChip *m_yesterday = nullptr;
    SessionEditorChip *m_otherDay = nullptr;
    QList<SessionEditorChip *> m_lengthChips;
    QTimeEdit *m_from = nullptr;
    QTimeEdit *m_to = nullptr;
    QLabel *m_length = nullptr;
    QAbstractButton *m_delete = nullptr;
    CapsuleButton *m_cancel = nullptr;
    CapsuleButton *m_save = nullptr;
    QPointer<Popover> m_dayPopover;
    QPointer<QCalendarWidget> m_calendar;
};

// The program's editor maker, for the session rows and the add-time buttons.
SessionEditorMaker sessionEditorMaker(Store *store, Clock *clock, Haptics *haptics);

} // namespace wl
