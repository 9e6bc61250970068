// Worklark's browser extension. Worklark counts the hours spent on a project's
// websites, and on Linux no browser tells another program which site it shows, so
// this tells Worklark: the address (cut down to its site) and the title of the
// active tab of the focused browser window, each time the tab, its address or the
// focused window changes. Nothing else leaves the browser: no history, no page
// content, nothing from private windows. The reports go to the "worklark" program
// that the browser starts as this extension's native-messaging host.
"use strict";

const api = globalThis.browser ?? globalThis.chrome;
const hostName = "nl.tobrindunhaveld.worklark";
const longestTitle = 500;
// What is sent while the focused window shows nothing that may be read: a page that
// is no website, or a private window.
const nothingReadable = { url: "", title: "" };

let port = null;
// The browser window that last had the focus.
let focusedWindow = api.windows.WINDOW_ID_NONE;
let lastSent = "";

function connect() {
    if (port) {
        return port;
    }
    try {
        port = api.runtime.connectNative(hostName);
    } catch (error) {
        port = null;
        return null;
    }
    port.onDisconnect.addListener(() => {
        // Worklark's host is missing or ended; the next change starts it again.
        port = null;
        lastSent = "";
    });
    return port;
}

function reportOf(tab) {
    if (!tab || tab.incognito || typeof tab.url !== "string") {
        return nothingReadable;
    }
    let address;
    try {
        address = new URL(tab.url);
    } catch (error) {
        return nothingReadable;
    }
    if ((address.protocol !== "http:" && address.protocol !== "https:") || !address.hostname) {
        return nothingReadable;
    }
    return {
        url: address.protocol + "//" + address.hostname,
        title: (typeof tab.title === "string" ? tab.title : "").slice(0, longestTitle),
    };
}

// A window that comes into focus is always told, even when it shows the same site:
// Worklark trusts no report older than the browser's last coming to the front.
function send(report, always) {
    const text = JSON.stringify(report);
    if (!always && text === lastSent) {
        return;
    }
    const host = connect();
    if (!host) {
        return;
    }
    try {
        host.postMessage(report);
        lastSent = text;
    } catch (error) {
        port = null;
        lastSent = "";
    }
}

async function reportWindow(windowId, always) {
    try {
        const window = await api.windows.get(windowId);
        if (window.incognito) {
            send(nothingReadable, always);
            return;
        }
        const [tab] = await api.tabs.query({ active: true, windowId });
        send(reportOf(tab), always);
    } catch (error) {
        // The window closed meanwhile; the next focus change reports what is left.
    }
}

// "No window in focus" is not told: on X11 it also comes late, after the browser has
// its focus back, and Worklark knows by itself when another application is in front.
// A private window in focus also reads as no window; the site last told stays.
api.windows.onFocusChanged.addListener((windowId) => {
    if (windowId === api.windows.WINDOW_ID_NONE) {
        return;
    }
    focusedWindow = windowId;
    reportWindow(windowId, true);
});

api.tabs.onActivated.addListener(({ windowId }) => {
    if (windowId === focusedWindow) {
        reportWindow(windowId, false);
    }
});

api.tabs.onUpdated.addListener((tabId, change, tab) => {
    if ((change.url !== undefined || change.title !== undefined) && tab.active && tab.windowId === focusedWindow) {
        send(reportOf(tab), false);
    }
});

// At start the focused window may already be a browser window.
api.windows.getLastFocused().then((window) => {
    if (window && focusedWindow === api.windows.WINDOW_ID_NONE) {
        focusedWindow = window.id;
        reportWindow(window.id, true);
    }
}, () => {});
