#pragma once

#include "Destination.h"
#include "MainWindowServices.h"
#include "NameRequest.h"
#include "SummaryRequest.h"

#include <QUuid>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace wl {

// What the main window hands its pages: the services, the naming binding and
// its create and show-overview operations.
struct PageContext
{
    MainWindowServices services;
    std::function<void(const NameRequest &)> naming;
    std::function<void(const std::optional<QUuid> &groupID)> createProject;
    std::function<void()> showOverview;
};

// Builds the page for a destination; the main window resolves fallbacks first.
using PageMaker = std::function<QWidget *(const Destination &page, const PageContext &context, QWidget *parent)>;
using WelcomeMaker = std::function<QWidget *(const PageContext &context, QWidget *parent)>;

// Builds a sheet of another part of the program. done closes it the way its
// own completion does (the greeting and the tour have one).
using SheetMaker = std::function<QDialog *(QWidget *parent, std::function<void()> done)>;
using SummarySheetMaker = std::function<QDialog *(QWidget *parent, const SummaryRequest &request)>;

} // namespace wl
