// Worklark's extension for GNOME Shell 45 and later.
import GLib from 'gi://GLib';
import Gio from 'gi://Gio';
import Meta from 'gi://Meta';
import Shell from 'gi://Shell';

import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

import {WindowList} from './windows.js';

export default class WorklarkExtension extends Extension {
    enable() {
        this._windows = new WindowList({Gio, GLib, Meta, global, tracker: Shell.WindowTracker.get_default()});
        this._windows.start();
    }

    disable() {
        this._windows.stop();
        this._windows = null;
    }
}
