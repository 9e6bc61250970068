#pragma once

class QWidget;

namespace wl {

// A page with toolbar items. The main window shows them in its toolbar row above
// the page and deletes them before the page when the page changes, so the items
// may refer to their page but must not outlive it.
class PageToolbar
{
public:
    virtual ~PageToolbar() = default;

    // A row of the page's toolbar items, owned by the caller.
    virtual QWidget *makeToolbar() = 0;
};

} // namespace wl
