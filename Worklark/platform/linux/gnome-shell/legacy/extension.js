// Worklark's extension for GNOME Shell 43 and 44.
const {GLib, Gio, Meta, Shell} = imports.gi;
const {WindowList} = imports.misc.extensionUtils.getCurrentExtension().imports.windows;

class WorklarkExtension {
    enable() {
        this._windows = new WindowList({Gio, GLib, Meta, global, tracker: Shell.WindowTracker.get_default()});
        this._windows.start();
    }

    disable() {
        this._windows.stop();
        this._windows = null;
    }
}

function init() {
    return new WorklarkExtension();
}
