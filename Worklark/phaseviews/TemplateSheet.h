#pragma once

#include "PhaseDetail.h"

#include "phases/PhaseTemplate.h"
#include "platform/InstalledApp.h"

#include <QDialog>
#include <QUuid>

class QGridLayout;
class QProgressBar;

namespace wl {

// The built-in phase templates as cards, each with the apps of this computer its
// phases would get; choosing one closes the sheet and gives the project its phases.
class TemplateSheet : public QDialog
{
    Q_OBJECT
public:
    TemplateSheet(Store *store, const QUuid &projectID, PhaseViewServices services, QWidget *parent = nullptr);

    // The installed applications, then the running ones: what previews and applying choose from.
    QList<InstalledApp> apps() const;
    // The bundle identifiers a template's phases would get, phase by phase.
    static QStringList previewApps(const PhaseTemplate &phaseTemplate, const QList<InstalledApp> &apps);
    QProgressBar *progress() const { return m_progress; }
    // Closes the sheet, then applies the template on the next turn of the event loop.
    void choose(const PhaseTemplate &phaseTemplate);

    static constexpr int iconLimit = 8;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    QWidget *makeCard(const PhaseTemplate &phaseTemplate, const QList<InstalledApp> &apps);
    void placeProgress();

    Store *m_store;
    QUuid m_projectID;
    PhaseViewServices m_services;
    QGridLayout *m_grid;
    QProgressBar *m_progress;
};

} // namespace wl
