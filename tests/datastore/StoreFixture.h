#pragma once

#include "RecordPrinters.h"

#include "datastore/Store.h"

#include "platform/Clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {

// A store on a private data file, driven by a test clock, in a pinned locale.
class StoreFixture : public ::testing::Test
{
protected:
    StoreFixture();
    ~StoreFixture() override;

    // Ends the current turn's edit, as the event loop would.
    void endTurn() { m_store->commitPendingEdit(); }
    qsizetype undoSteps() const { return m_store->history().undoStack().size(); }

    static QDateTime at(int day, int hour, int minute = 0, int second = 0);

    Project makeProject(const QString &name, const std::function<void(Project &)> &setUp = {});
    Client makeClient(const QString &name, const std::function<void(Client &)> &setUp = {});
    Session makeSession(const QUuid &projectID, const QDateTime &start, const QDateTime &end,
                        const QString &bundleID = QStringLiteral("com.example.editor"));

    Store &store() { return *m_store; }

    TestClock m_clock;
    QTemporaryDir m_folder;
    std::unique_ptr<Store> m_store;

private:
    QLocale m_savedLocale;
};

} // namespace wl::test
