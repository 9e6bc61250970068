#include "ProjectIcon.h"

#include "look/Palette.h"

#include "datastore/Store.h"
#include "phases/PhaseRules.h"
#include "watchers/AppCatalog.h"

#include <QPainter>

namespace wl {

std::optional<QString> projectIconApp(const Database &db, const Project &project)
{
    QList<AppRule> rules;
    for (const AppRule &rule : db.rules) {
        if (rule.projectID == project.id && rule.role == AppRole::Work) {
            rules.append(rule);
        }
    }
    if (rules.isEmpty()) {
        return std::nullopt;
    }
    sortRulesByAppName(rules);
    return rules.first().bundleID;
}

ProjectIcon::ProjectIcon(Store *store, const std::optional<Project> &project, int size, QWidget *parent,
                         AppCatalog *catalog)
    : QWidget(parent)
    , m_store(store)
    , m_project(project)
    , m_size(size)
    , m_catalog(catalog)
{
    setFixedSize(size, size);
    if (m_store) {
        m_rules = m_store->db().rules;
        connect(m_store, &Store::dbChanged, this, &ProjectIcon::followStore);
    }
}

void ProjectIcon::followStore()
{
    // Counting writes come every tick and leave the rules alone; only the project's work
    // applications change what the icon shows.
    if (m_store->db().rules.isSharedWith(m_rules)) {
        return;
    }
    m_rules = m_store->db().rules;
    update();
}

QPixmap ProjectIcon::pixmap(Store *store, const std::optional<Project> &project, int size, qreal ratio,
                            AppCatalog *catalog)
{
    std::optional<QString> app;
    if (project && store) {
        app = projectIconApp(store->db(), *project);
    }
    if (app) {
        AppCatalog &apps = catalog ? *catalog : AppCatalog::shared();
        QPixmap icon = apps.icon(*app).pixmap(QSize(size, size), ratio);
        if (!icon.isNull()) {
            return icon;
        }
    }
    QPixmap dot(QSize(size, size) * ratio);
    dot.setDevicePixelRatio(ratio);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(projectColour(project ? project->color : 0));
    const qreal across = size / 2.0;
    painter.drawEllipse(QRectF((size - across) / 2, (size - across) / 2, across, across));
    return dot;
}

void ProjectIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap(m_store, m_project, m_size, devicePixelRatioF(), m_catalog));
}

} // namespace wl

#include "moc_ProjectIcon.cpp"
