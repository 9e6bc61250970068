// Offers GNOME Shell's window list to Worklark on the session bus: the method List
// answers with the list as JSON, and the signal Changed carries the new list after
// each change (a burst of changes gives one signal).
//
// This file is shared by both forms of the extension: GNOME Shell 45 and later import
// it as a module; for GNOME Shell 43 and 44 the installer drops the export line at the
// end. The shell's own objects are handed in, so nothing here is imported.

const worklarkInterface = `
<node>
  <interface name="nl.tobrindunhaveld.Worklark.Windows">
    <method name="List">
      <arg type="s" direction="out" name="windows"/>
    </method>
    <signal name="Changed">
      <arg type="s" name="windows"/>
    </signal>
  </interface>
</node>`;

const worklarkPath = '/nl/tobrindunhaveld/Worklark/Windows';

var WindowList = class WindowList {
    // shell: {Gio, GLib, Meta, global, tracker}, tracker being Shell.WindowTracker's default.
    constructor(shell) {
        this._shell = shell;
        this._connections = [];
        this._followed = new Map();
        this._pending = 0;
    }

    start() {
        const {Gio, global} = this._shell;
        this._exported = Gio.DBusExportedObject.wrapJSObject(worklarkInterface, this);
        this._exported.export(Gio.DBus.session, worklarkPath);
        this._connect(global.display, 'notify::focus-window');
        this._connect(global.display, 'window-created', (display, window) => this._follow(window));
        this._connect(global.workspace_manager, 'active-workspace-changed');
        for (const window of global.display.list_all_windows())
            this._follow(window);
        this._changed();
    }

    stop() {
        for (const [object, id] of this._connections)
            object.disconnect(id);
        this._connections = [];
        for (const [window, ids] of this._followed) {
            for (const id of ids)
                window.disconnect(id);
        }
        this._followed.clear();
        if (this._pending) {
            this._shell.GLib.source_remove(this._pending);
            this._pending = 0;
        }
        this._exported.unexport();
        this._exported = null;
    }

    List() {
        return JSON.stringify(this._state());
    }

    _connect(object, signal, handler) {
        this._connections.push([object, object.connect(signal, handler || (() => this._changed()))]);
    }

    _follow(window) {
        if (this._followed.has(window))
            return;
        const changed = () => this._changed();
        const ids = ['notify::title', 'notify::minimized', 'workspace-changed'].map(signal => window.connect(signal, changed));
        ids.push(window.connect('unmanaged', () => {
            for (const id of this._followed.get(window) || [])
                window.disconnect(id);
            this._followed.delete(window);
            this._changed();
        }));
        this._followed.set(window, ids);
        this._changed();
    }

    _changed() {
        if (this._pending || !this._exported)
            return;
        const {GLib} = this._shell;
        this._pending = GLib.idle_add(GLib.PRIORITY_DEFAULT, () => {
            this._pending = 0;
            if (this._exported)
                this._exported.emit_signal('Changed', new GLib.Variant('(s)', [this.List()]));
            return GLib.SOURCE_REMOVE;
        });
    }

    _state() {
        const {Meta, global, tracker} = this._shell;
        const active = global.workspace_manager.get_active_workspace();
        const ordinary = [Meta.WindowType.NORMAL, Meta.WindowType.DIALOG, Meta.WindowType.MODAL_DIALOG];
        const windows = [];
        for (const window of this._followed.keys()) {
            if (window.skip_taskbar)
                continue;
            const app = tracker.get_window_app(window);
            const frame = window.get_frame_rect();
            windows.push({
                id: String(window.get_stable_sequence()),
                appId: app ? app.get_id().replace(/\.desktop$/, '') : '',
                resourceClass: window.get_wm_class() || '',
                title: window.get_title() || '',
                pid: window.get_pid(),
                minimized: window.minimized,
                onCurrentDesktop: window.is_on_all_workspaces() || window.get_workspace() === active,
                normal: ordinary.includes(window.get_window_type()),
                x: frame.x, y: frame.y, width: frame.width, height: frame.height,
            });
        }
        const focus = global.display.focus_window;
        return {active: focus && this._followed.has(focus) ? String(focus.get_stable_sequence()) : '', windows};
    }
};

export {WindowList};
