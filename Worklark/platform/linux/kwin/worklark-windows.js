// Runs inside KWin: tells Worklark which window is active and which windows there
// are, each time either changes. Worklark loads this script over KWin's scripting
// interface and puts the line that names its own bus address (worklarkService) first.
// Written for the scripting interfaces of Plasma 5 and 6.

var worklarkPath = "/nl/tobrindunhaveld/Worklark/KWin";
var worklarkInterface = "nl.tobrindunhaveld.Worklark.KWin";

function allWindows() {
    return workspace.windowList ? workspace.windowList() : workspace.clientList();
}

function activeWindow() {
    return workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;
}

function onCurrentDesktop(window) {
    if (window.onAllDesktops) {
        return true;
    }
    if (window.desktops !== undefined) {
        // Plasma 6: the window's desktops and the current one are desktop objects.
        for (var index = 0; index < window.desktops.length; ++index) {
            if (window.desktops[index] === workspace.currentDesktop) {
                return true;
            }
        }
        return false;
    }
    return window.desktop === workspace.currentDesktop || window.desktop === -1;
}

function describe(window) {
    var frame = window.frameGeometry || window.geometry || {x: 0, y: 0, width: 0, height: 0};
    return {
        id: String(window.internalId),
        appId: String(window.desktopFileName || ""),
        resourceClass: String(window.resourceClass || ""),
        title: String(window.caption || ""),
        pid: Number(window.pid || 0),
        minimized: Boolean(window.minimized),
        onCurrentDesktop: onCurrentDesktop(window),
        normal: Boolean(window.normalWindow || window.dialog),
        x: frame.x, y: frame.y, width: frame.width, height: frame.height
    };
}

// A window that is going away may still be listed while its removal is announced.
function report(leaving) {
    var windows = [];
    var list = allWindows();
    for (var index = 0; index < list.length; ++index) {
        var window = list[index];
        if (window !== leaving && !window.specialWindow && !window.skipTaskbar) {
            windows.push(describe(window));
        }
    }
    var active = activeWindow();
    var state = {active: active && active !== leaving ? String(active.internalId) : "", windows: windows};
    callDBus(worklarkService, worklarkPath, worklarkInterface, "Update", JSON.stringify(state));
}

function reportNow() {
    report(null);
}

function follow(window) {
    window.captionChanged.connect(reportNow);
    if (window.minimizedChanged) {
        window.minimizedChanged.connect(reportNow);
    }
    if (window.desktopsChanged) {
        window.desktopsChanged.connect(reportNow);
    } else if (window.desktopChanged) {
        window.desktopChanged.connect(reportNow);
    }
}

var known = allWindows();
for (var index = 0; index < known.length; ++index) {
    follow(known[index]);
}
(workspace.windowAdded || workspace.clientAdded).connect(function (window) {
    follow(window);
    reportNow();
});
(workspace.windowRemoved || workspace.clientRemoved).connect(function (window) {
    report(window);
});
(workspace.windowActivated || workspace.clientActivated).connect(reportNow);
workspace.currentDesktopChanged.connect(reportNow);
if (workspace.clientMinimized) {
    workspace.clientMinimized.connect(reportNow);
    workspace.clientUnminimized.connect(reportNow);
}
reportNow();
