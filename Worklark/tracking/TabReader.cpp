/*
 * Translates BrowserTabs answers into the tracker's own types. A missing dependency or a missing
 * answer becomes an empty result, so callers need no error path.
 */
#include "TabReader.h"

#include "watchers/BrowserTabs.h"

namespace wl {

ScriptTabReader::ScriptTabReader(Scripting *scripting, const Workspace *workspace)
    : m_scripting(scripting)
    , m_workspace(workspace)
{
}

FrontTab ScriptTabReader::frontTabHost(const QString &bundleID)
{
    if (!m_scripting) {
        return FrontTab::none();
    }
    const auto answer = BrowserTabs::frontTabHost(*m_scripting, bundleID);
    if (!answer) {
        return FrontTab::none();
    }
    // A refusal stays distinct from no answer, so the caller can tell a blocked browser from one
    // showing nothing.
    return answer->kind == BrowserTabs::FrontHost::Kind::notAllowed ? FrontTab::refused() : FrontTab::of(answer->host);
}

QStringList ScriptTabReader::tabHosts(const QString &bundleID)
{
    if (!m_scripting || !m_workspace) {
        return {};
    }
    return BrowserTabs::browserTabHosts(*m_scripting, *m_workspace, bundleID).value_or(QStringList());
}

} // namespace wl
