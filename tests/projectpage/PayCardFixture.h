#pragma once

#include "datastore/Store.h"
#include "platform/Clock.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace wl {
class NumberField;
}

namespace wl::test {

// Clicks the field's padding (which must give the text focus), types the text over
// the selected number and presses Return. The field's window must be shown and active.
void typeInto(NumberField *field, const QString &text);
// Shows the widget as the active window, as the keys of a field need.
void showActive(QWidget *widget);

// A store in a private folder with British number texts, for the pay card's tests.
class PayCardTest : public ::testing::Test
{
protected:
    PayCardTest();
    ~PayCardTest() override;

    QUuid addProject(const std::function<void(Project &)> &terms);
    QUuid addClient(const QString &name, const std::function<void(Client &)> &terms);
    void addHours(const QUuid &project, double hours);
    Project project(const QUuid &id) const { return *store->project(id); }
    QString money(double amount) const { return store->money(amount); }

    TestClock clock {QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC)};
    QTemporaryDir folder;
    std::unique_ptr<Store> store;
    QLocale previousLocale;
};

} // namespace wl::test
