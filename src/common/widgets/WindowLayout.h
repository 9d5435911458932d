#pragma once

#include "LayoutScale.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace linetally {

// The one layout rule of the program's windows. A window describes each control's designed
// place once, in twips; the layout puts it there at the desktop's scale (LayoutScale), and
// fitCaptions() then grows the places whose captions still do not fit (PlaceGrowth): the
// control grows, the controls beside or below it move aside, and the window grows with
// them. At the design font nothing moves but what the desktop's face needs.
//
//     WindowLayout layout(form, 3090, 4275);          // the window's inner size in twips
//     layout.place(chkHideOnStart, {90, 2520, 2400, 195});
//     ...
//     layout.fitCaptions();                           // before the window first shows
//
// Controls inside a frame are placed relative to the frame, as designed; the frame must be
// placed first. What counts as a caption: the text of a label (wrapped labels grow
// downwards), check box, option button, push button and frame title.
class WindowLayout {
public:
    // Sets the window's font (the desktop's face at the scaled size) and its fixed inner size;
    // widthTwips × heightTwips is the size the places are designed in.
    WindowLayout(QWidget* window, int widthTwips, int heightTwips, const LayoutScale& scale = LayoutScale::OfDesktop());

    const LayoutScale& scale() const { return m_scale; }

    // Puts control at its designed place. laterTexts: other texts it will show (a button
    // whose caption changes, a label of values), whose widest must fit too.
    void place(QWidget* control, const Twips& designed, const QStringList& laterTexts = {});

    // Grows the places whose captions do not fit, and the window with them. Measures the
    // controls' texts in their fonts as they are now: run it once they are all placed and
    // have their fonts, before the window shows.
    void fitCaptions();

    // The window's inner size for a designed size in twips, with what fitting added to it.
    QSize windowSize(int widthTwips, int heightTwips) const;
    // Sets the window's fixed inner size to that (the history window's two heights).
    void resizeWindow(int widthTwips, int heightTwips);

    // Where a placed control is now, relative to its parent.
    QRect placeOf(const QWidget* control) const;

    // The room a caption needs in a control of this kind, in its font; empty for a control
    // without a caption.
    static QSize CaptionNeeds(const QWidget* control, const QStringList& laterTexts = {});

private:
    struct Placed {
        QPointer<QWidget> control;
        Twips designed;
        QStringList laterTexts;
        QRect current;
    };

    QWidget* m_window;
    LayoutScale m_scale;
    QList<Placed> m_placed;
    QSize m_designed; // the window's inner size in twips, as its places were designed in
    QSize m_shown;    // the designed size it has now, in twips
    QSize m_growth;   // what fitting added to the window, in pixels
};

} // namespace linetally
