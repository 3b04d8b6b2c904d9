#!/usr/bin/python3
"""A stand-in for a newer desktop settings portal, as KDE's and recent ones answer:
it knows the appearance group's contrast key (0 no preference, 1 high), which
Debian 12's portal does not. It owns the portal's name on the session bus it is
given, answers Read, ReadOne and ReadAll as such portals do, and reads new values
from its input, one line each ("contrast 1"), telling them with SettingChanged.
It prints "ready" once it owns the name."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"


class Settings(dbus.service.Object):
    def __init__(self, bus, contrast):
        super().__init__(bus, PATH)
        self.contrast = contrast

    def value(self, group, key):
        if (group, key) != (APPEARANCE, "contrast"):
            raise dbus.exceptions.DBusException(
                "Requested setting not found", name="org.freedesktop.portal.Error.NotFound")
        return dbus.UInt32(self.contrast)

    # Read wraps the value in a second variant, as portals keep doing for old clients.
    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, group, key):
        return dbus.UInt32(self.value(group, key), variant_level=2)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def ReadOne(self, group, key):
        return self.value(group, key)

    @dbus.service.method(SETTINGS, in_signature="as", out_signature="a{sa{sv}}")
    def ReadAll(self, groups):
        return {APPEARANCE: {"contrast": dbus.UInt32(self.contrast)}}

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, group, key, value):
        pass


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    settings = Settings(bus, int(sys.argv[1]) if len(sys.argv) > 1 else 0)
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    loop = GLib.MainLoop()

    def line_read(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        key, value = line.split()
        settings.contrast = int(value)
        settings.SettingChanged(APPEARANCE, key, dbus.UInt32(settings.contrast))
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, line_read)
    print("ready", flush=True)
    loop.run()
    del name


if __name__ == "__main__":
    main()
