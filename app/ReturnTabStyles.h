#pragma once
#include <QString>

// The style sheets of a return tab, built from the background colour setting and the page
// font size. A dark background switches text, borders and the tab bar to a dark set.
class ReturnTabStyles {
public:
    // Dark when the text names a valid colour whose HSL lightness is below 128; an empty or
    // unknown name counts as light.
    static bool IsDark(const QString& background);

    static QString TreeStyleSheet(const QString& background, int points, bool dark);
    static QString PageStyleSheet(int points, bool dark);
    // The page tab widget's sheet; the pane takes the background, or white when none is set.
    static QString TabStyleSheet(const QString& background, bool dark);
    static QString LeftFrameStyleSheet(bool dark);
    static QString RightFrameStyleSheet(bool dark);
    static QString FormDescriptionStyleSheet(bool dark);
    static QString ResultLineStyleSheet(bool dark);
};
