#pragma once
#include <QString>

class QWidget;

// The style sheets of a return tab, built from the background colour setting and the page
// font size. A dark background switches text, borders and the tab bar to a dark set.
class ReturnTabStyles {
public:
    // Dark when the text names a valid colour whose HSL lightness is below 128; an empty or
    // unknown name counts as light.
    static bool IsDark(const QString& background);

    static QString TreeStyleSheet(const QString& background, int points, bool dark);
    static QString PageStyleSheet(int points, bool dark);
    // The page font for the tab's font size. The pages are laid out for 735 pixels with their
    // amount columns: at the default size 12 they fit beside the tree on a 1366 x 768 screen;
    // every step of the size setting still makes them larger or smaller.
    static int PagePoints(int fontSize);
    // Lets a page narrow to the width it is shown in: long descriptions wrap rather than push
    // the amount columns out of sight. Widgets with a minimum width of their own keep it.
    static void FitPageWidth(QWidget* page);
    // The page tab widget's sheet; the pane takes the background, or white when none is set.
    static QString TabStyleSheet(const QString& background, bool dark);
    static QString LeftFrameStyleSheet(bool dark);
    static QString RightFrameStyleSheet(bool dark);
    static QString FormDescriptionStyleSheet(bool dark);
    static QString ResultLineStyleSheet(bool dark);
};
