#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The identifiers under which the Linux desktop reports well-known applications:
// their desktop-entry ids (Debian packages, vendor packages and Flatpak), and the
// window class they fall back to when no desktop entry matches. The tables of the
// tracker and the watchers keep their own identifiers and merge these in.
namespace wl::linuxApps {

// Browsers built on Chromium.
inline const QSet<QString> &linuxChromiumFamily()
{
    static const QSet<QString> ids {
        QStringLiteral("chromium"),         QStringLiteral("chromium-browser"), QStringLiteral("org.chromium.Chromium"),
        QStringLiteral("google-chrome"),    QStringLiteral("google-chrome-beta"), QStringLiteral("google-chrome-unstable"),
        QStringLiteral("com.google.Chrome"), QStringLiteral("brave-browser"),   QStringLiteral("com.brave.Browser"),
        QStringLiteral("microsoft-edge"),   QStringLiteral("microsoft-edge-beta"), QStringLiteral("com.microsoft.Edge"),
        QStringLiteral("vivaldi-stable"),   QStringLiteral("com.vivaldi.Vivaldi"), QStringLiteral("opera"),
        QStringLiteral("com.opera.Opera"),
        // Window classes, for installs without a desktop entry.
        QStringLiteral("Chromium"),         QStringLiteral("Google-chrome"),    QStringLiteral("Brave-browser"),
        QStringLiteral("Microsoft-edge"),   QStringLiteral("Vivaldi-stable"),   QStringLiteral("Opera"),
    };
    return ids;
}

inline const QSet<QString> &linuxFirefoxFamily()
{
    static const QSet<QString> ids {
        QStringLiteral("firefox"),        QStringLiteral("firefox-esr"), QStringLiteral("org.mozilla.firefox"),
        QStringLiteral("app.zen_browser.zen"), QStringLiteral("zen"),
        QStringLiteral("Firefox"),        QStringLiteral("Firefox-esr"),
    };
    return ids;
}

// The desktop's own browser built on the same engine as the Mac's system browser.
inline const QSet<QString> &linuxSafariFamily()
{
    static const QSet<QString> ids {QStringLiteral("org.gnome.Epiphany"), QStringLiteral("Epiphany")};
    return ids;
}

// File managers, which count for every running project as the Mac's file manager does.
inline const QSet<QString> &linuxFileManagers()
{
    static const QSet<QString> ids {
        QStringLiteral("org.gnome.Nautilus"), QStringLiteral("nautilus"), QStringLiteral("org.kde.dolphin"),
        QStringLiteral("dolphin"),            QStringLiteral("nemo"),     QStringLiteral("thunar"),
        QStringLiteral("Thunar"),             QStringLiteral("org.xfce.Thunar"), QStringLiteral("pcmanfm"),
        QStringLiteral("pcmanfm-qt"),         QStringLiteral("caja"),     QStringLiteral("Nemo"),
        QStringLiteral("Pcmanfm"),            QStringLiteral("Caja"),
    };
    return ids;
}

// Call and meeting applications, identifier to the source name the call watcher reports.
inline const QHash<QString, QString> &linuxCallApps()
{
    static const QHash<QString, QString> apps {
        {QStringLiteral("Zoom"), QStringLiteral("Zoom")},
        {QStringLiteral("zoom"), QStringLiteral("Zoom")},
        {QStringLiteral("us.zoom.Zoom"), QStringLiteral("Zoom")},
        {QStringLiteral("teams-for-linux"), QStringLiteral("Teams")},
        {QStringLiteral("com.github.IsmaelMartinez.teams_for_linux"), QStringLiteral("Teams")},
        {QStringLiteral("teams"), QStringLiteral("Teams")},
        {QStringLiteral("slack"), QStringLiteral("Slack")},
        {QStringLiteral("com.slack.Slack"), QStringLiteral("Slack")},
        {QStringLiteral("Slack"), QStringLiteral("Slack")},
        {QStringLiteral("discord"), QStringLiteral("Discord")},
        {QStringLiteral("com.discordapp.Discord"), QStringLiteral("Discord")},
        {QStringLiteral("skypeforlinux"), QStringLiteral("Skype")},
        {QStringLiteral("com.skype.Client"), QStringLiteral("Skype")},
        {QStringLiteral("webex"), QStringLiteral("Webex")},
        {QStringLiteral("CiscoCollabHost"), QStringLiteral("Webex")},
        {QStringLiteral("whatsapp-for-linux"), QStringLiteral("WhatsApp")},
        {QStringLiteral("com.github.eneshecan.WhatsAppForLinux"), QStringLiteral("WhatsApp")},
    };
    return apps;
}

// Mail, office and notes applications, identifier to display name.
inline const QHash<QString, QString> &linuxWorkApps()
{
    static const QHash<QString, QString> apps {
        {QStringLiteral("thunderbird"), QStringLiteral("Thunderbird")},
        {QStringLiteral("org.mozilla.Thunderbird"), QStringLiteral("Thunderbird")},
        {QStringLiteral("org.gnome.Evolution"), QStringLiteral("Evolution")},
        {QStringLiteral("org.gnome.Geary"), QStringLiteral("Geary")},
        {QStringLiteral("org.kde.kmail2"), QStringLiteral("KMail")},
        {QStringLiteral("libreoffice-writer"), QStringLiteral("Writer")},
        {QStringLiteral("libreoffice-calc"), QStringLiteral("Calc")},
        {QStringLiteral("libreoffice-impress"), QStringLiteral("Impress")},
        {QStringLiteral("org.libreoffice.LibreOffice.writer"), QStringLiteral("Writer")},
        {QStringLiteral("org.libreoffice.LibreOffice.calc"), QStringLiteral("Calc")},
        {QStringLiteral("org.libreoffice.LibreOffice.impress"), QStringLiteral("Impress")},
        {QStringLiteral("notion-app"), QStringLiteral("Notion")},
    };
    return apps;
}

// Lock screens, password prompts and notification daemons: never counted as use.
inline const QSet<QString> &linuxUsageIgnoredApps()
{
    static const QSet<QString> ids {
        QStringLiteral("xscreensaver"),        QStringLiteral("light-locker"), QStringLiteral("i3lock"),
        QStringLiteral("xfce4-screensaver"),   QStringLiteral("gnome-screensaver"),
        QStringLiteral("polkit-gnome-authentication-agent-1"), QStringLiteral("org.kde.polkit-kde-authentication-agent-1"),
        QStringLiteral("lxpolkit"),            QStringLiteral("xfce-polkit"),  QStringLiteral("gcr-prompter"),
        QStringLiteral("Gcr-prompter"),        QStringLiteral("pinentry"),     QStringLiteral("xfce4-notifyd"),
        QStringLiteral("Xfce4-notifyd"),       QStringLiteral("dunst"),        QStringLiteral("Dunst"),
    };
    return ids;
}

// Terminals: the window shows the working folder of the job in front.
inline const QSet<QString> &linuxTerminals()
{
    static const QSet<QString> ids {
        QStringLiteral("xterm"),            QStringLiteral("uxterm"),           QStringLiteral("XTerm"),
        QStringLiteral("UXTerm"),           QStringLiteral("debian-xterm"),     QStringLiteral("debian-uxterm"),
        QStringLiteral("org.gnome.Terminal"), QStringLiteral("gnome-terminal-server"), QStringLiteral("gnome-terminal"),
        QStringLiteral("org.gnome.Console"), QStringLiteral("kgx"),             QStringLiteral("org.gnome.Ptyxis"),
        QStringLiteral("ptyxis"),           QStringLiteral("org.kde.konsole"),  QStringLiteral("konsole"),
        QStringLiteral("org.kde.yakuake"),  QStringLiteral("yakuake"),          QStringLiteral("xfce4-terminal"),
        QStringLiteral("org.xfce.terminal"), QStringLiteral("Xfce4-terminal"),  QStringLiteral("mate-terminal"),
        QStringLiteral("lxterminal"),       QStringLiteral("qterminal"),        QStringLiteral("terminator"),
        QStringLiteral("tilix"),            QStringLiteral("com.gexperts.Tilix"), QStringLiteral("alacritty"),
        QStringLiteral("Alacritty"),        QStringLiteral("kitty"),            QStringLiteral("wezterm"),
        QStringLiteral("wezterm-gui"),      QStringLiteral("org.wezfurlong.wezterm"), QStringLiteral("foot"),
        QStringLiteral("footclient"),       QStringLiteral("urxvt"),            QStringLiteral("rxvt"),
        QStringLiteral("rxvt-unicode"),     QStringLiteral("URxvt"),            QStringLiteral("st"),
        QStringLiteral("sakura"),           QStringLiteral("terminology"),      QStringLiteral("guake"),
        QStringLiteral("tilda"),            QStringLiteral("cool-retro-term"),  QStringLiteral("ghostty"),
        QStringLiteral("com.mitchellh.ghostty"), QStringLiteral("io.elementary.terminal"), QStringLiteral("deepin-terminal"),
        QStringLiteral("com.raggesilver.BlackBox"), QStringLiteral("warp-terminal"), QStringLiteral("dev.warp.Warp"),
    };
    return ids;
}

// The video editor whose places come only from its own log.
inline const QSet<QString> &linuxVideoEditors()
{
    static const QSet<QString> ids {QStringLiteral("com.blackmagicdesign.resolve"), QStringLiteral("resolve")};
    return ids;
}

} // namespace wl::linuxApps
