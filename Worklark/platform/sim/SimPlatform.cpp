/*
 * Points each service of m_platform at the sim backend held in this object, so those pointers are
 * good only while the object lives.
 */
#include "SimPlatform.h"

namespace wl {

SimPlatform::SimPlatform(Clock *clock)
{
    // The clock comes from the caller and is the one service not held here.
    m_platform.clock = clock;
    m_platform.workspace = &workspace;
    m_platform.windows = &windows;
    m_platform.idle = &idle;
    m_platform.openFiles = &openFiles;
    m_platform.scripting = &scripting;
    m_platform.microphone = &microphone;
    m_platform.calendar = &calendar;
    m_platform.contacts = &contacts;
    m_platform.notifications = &notifications;
    m_platform.loginItem = &loginItem;
    m_platform.files = &files;
    m_platform.machine = &machine;
    m_platform.secrets = &secrets;
    m_platform.haptics = &haptics;
    m_platform.screens = &screens;
    m_platform.widgetReloader = &widgetReloader;
    m_platform.tray = &tray;
    m_platform.phoneRelay = &phoneRelay;
}

} // namespace wl
