#pragma once

// Every text of the help window, in one place.

namespace kalvo::help_texts {

inline constexpr char kWindowTitle[] = "Kalvo Help";
// "%1" takes the page's own title.
inline constexpr char kWindowTitleWithPage[] = "Kalvo Help - %1";
inline constexpr char kBack[] = "&Back";
inline constexpr char kForward[] = "&Forward";
inline constexpr char kContents[] = "&Contents";
inline constexpr char kBackTip[] = "Back to the page you came from (Alt+Left)";
inline constexpr char kForwardTip[] = "Forward again (Alt+Right)";
inline constexpr char kContentsTip[] = "The list of all help pages (Alt+Home)";
inline constexpr char kPageName[] = "Help page";
// "%1" takes the page that was asked for, "%2" the help folder.
inline constexpr char kMissingPage[] =
    "<h1>Page not found</h1><p>The help page <b>%1</b> is not installed in %2.</p>"
    "<p><a href=\"index.html\">Contents</a></p>";

}  // namespace kalvo::help_texts
