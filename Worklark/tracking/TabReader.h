#pragma once

#include <QString>
#include <QStringList>

namespace wl {

class Scripting;
class Workspace;

// What the front tab of a browser shows.
struct FrontTab
{
    enum class Kind { nothing, notAllowed, host };
    Kind kind = Kind::nothing;
    QString host; // without a leading "www."

    static FrontTab none() { return {}; }
    static FrontTab refused() { return {Kind::notAllowed, {}}; }
    static FrontTab of(const QString &host) { return {Kind::host, host}; }
    bool operator==(const FrontTab &) const = default;
};

// The tracker's questions to browsers. Each call blocks until the browser answers.
class TabReader
{
public:
    virtual ~TabReader() = default;
    // The host of the front tab of the browser's front window.
    virtual FrontTab frontTabHost(const QString &bundleID) = 0;
    // The hosts of all open tabs, in tab order; empty when the browser cannot be asked.
    virtual QStringList tabHosts(const QString &bundleID) = 0;
};

// Asks the browsers through the platform's scripting.
class ScriptTabReader final : public TabReader
{
public:
    ScriptTabReader(Scripting *scripting, const Workspace *workspace);
    FrontTab frontTabHost(const QString &bundleID) override;
    QStringList tabHosts(const QString &bundleID) override;

private:
    Scripting *m_scripting;
    const Workspace *m_workspace;
};

} // namespace wl
