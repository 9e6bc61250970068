#pragma once

#include "BoldRuns.h"
#include "ProjectOutcome.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QUuid>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace wl {

class CapsuleButton;
class Haptics;
struct Project;
class Store;

// Shown after a project is archived as finished: the days it took against the
// plan, the money, one sentence, a table of figures and the time per phase.
// "Done" leaves the project archived; "Keep it open" takes it back.
class FinishSheet : public QDialog
{
    Q_OBJECT
public:
    static constexpr int sheetWidth = 400;
    static inline const QColor overColour = QColor::fromRgbF(0.82f, 0.44f, 0.17f);
    static inline const QColor aheadColour = QColor::fromRgbF(0.18f, 0.60f, 0.35f);

    FinishSheet(Store *store, const QUuid &projectID, Haptics *haptics = nullptr, QWidget *parent = nullptr);

    QUuid projectID() const { return m_projectID; }
    // Null while the project does not exist.
    QLabel *titleLabel() const { return m_title; }
    QLabel *numberLabel() const { return m_number; }
    QLabel *sentenceLabel() const { return m_sentence; }
    QPushButton *keepOpenButton() const { return m_keepOpen; }
    CapsuleButton *doneButton() const { return m_done; }
    QList<QPair<QString, QString>> shownRows() const { return m_rows; }
    // Phase name and days text per row of the phases box.
    QList<QPair<QString, QString>> shownPhases() const { return m_phases; }

    // "1 day" when the count reads 1 (0.96 too), else "2.5 days".
    static QString daysText(double days);
    // The currency and the amount in whole units, grouped.
    static QString money(const Store &store, double amount);
    static QList<TextRun> sentence(const Store &store, const ProjectOutcome &outcome);
    static QList<QPair<QString, QString>> rows(const Store &store, const ProjectOutcome &outcome);

    void keepOpen();
    void refresh();

private:
    QWidget *makeContent(const Project &project);
    QWidget *makePhasesBox(const Project &project);

    Store *m_store;
    QUuid m_projectID;
    Haptics *m_haptics;
    QVBoxLayout *m_host;
    QPointer<QWidget> m_content;
    QLabel *m_title = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_sentence = nullptr;
    QPushButton *m_keepOpen = nullptr;
    CapsuleButton *m_done = nullptr;
    QList<QPair<QString, QString>> m_rows;
    QList<QPair<QString, QString>> m_phases;
};

} // namespace wl
