#pragma once

#include "PanelContext.h"

#include "datastore/PhaseLine.h"
#include "datastore/Project.h"
#include "tracking/TrackerQuestions.h"

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace wl {

// Which phase the guessed work of a sitting was: a heading and one chip per phase.
class PhaseQuestion : public QWidget
{
    Q_OBJECT
public:
    PhaseQuestion(const PanelContext &context, const PhaseAsk &ask, const Project &project, QWidget *parent = nullptr);

    // Top-level phases, sub-phases with recorded time, and the current answer.
    static QList<PhaseLine> chipLines(const QList<PhaseLine> &lines, const std::optional<QUuid> &answer);
    static QString heading(const Store &store, const PhaseAsk &ask);

    QList<QAbstractButton *> chips() const { return m_chips; }

private:
    QList<QAbstractButton *> m_chips;
};

} // namespace wl
