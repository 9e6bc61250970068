#pragma once

#include "datastore/ActivityBlock.h"
#include "panels/Popover.h"

#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QLabel;
class QVBoxLayout;

namespace wl {

class AppCatalog;
class Haptics;

class ProjectList;
class Store;
class Tracker;

// "Add to project": a popover list of projects; picking one adds the span.
class AddToProjectButton : public QPushButton
{
    Q_OBJECT
public:
    AddToProjectButton(Store *store, Haptics *haptics, std::function<void(const QUuid &)> add,
                       QWidget *parent = nullptr);
    ~AddToProjectButton() override;

    bool isOpen() const { return m_popover != nullptr; }
    ProjectList *list() const;
    void open();

private:
    void close();

    Store *m_store;
    Haptics *m_haptics;
    std::function<void(const QUuid &)> m_add;
    QPointer<Popover> m_popover;
};

// The spans of today or yesterday that are on no project, each with a button
// that puts it on one.
class DayTimeline : public QWidget
{
    Q_OBJECT
public:
    using Namer = std::function<QString(const QString &bundleID)>;
    using Now = std::function<QDateTime()>;

    DayTimeline(Store *store, Tracker *tracker, Haptics *haptics, AppCatalog *catalog, Namer name, Now now,
                QWidget *parent = nullptr);

    bool yesterday() const { return m_yesterday; }
    void setYesterday(bool yesterday);
    QList<ActivityBlock> spans() const { return m_spans; }
    void addSpan(const QUuid &projectID, const ActivityBlock &span);
    // "09:00 – 10:15 · 1h 15m".
    static QString spanLine(const ActivityBlock &span, const QLocale &locale);
    void refresh();

private:
    QWidget *makeRow(const ActivityBlock &span);

    Store *m_store;
    Tracker *m_tracker;
    Haptics *m_haptics;
    AppCatalog *m_catalog;
    Namer m_name;
    Now m_now;
    bool m_yesterday = false;
    QList<ActivityBlock> m_spans;
    QLabel *m_subtitle = nullptr;
    QButtonGroup *m_days = nullptr;
    QVBoxLayout *m_rows = nullptr;
};

} // namespace wl
