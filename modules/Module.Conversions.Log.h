// The conversion log below the unit grids of the conversions page: a list of lines the user fills with
// conversions and comments, and copies, saves, prints, clears or hides. The lines live for the run only.
// The main window routes the log's keys to the buttons by their names (LogBtn, ClearLogBtn, ...); a
// button the hidden log does not show takes no key.
#pragma once

#include "QOR.Conversion.Log.h"
#include "QOR.VCL.StoreCtrls.TextFile.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;

namespace revizu {

class TLogPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int ShownHeight = 210;
    // What Log says when the page has no conversion to give (an error, a blank from field).
    static constexpr const char* NoResultToLogText = "There is no result to log.";

    explicit TLogPanel(QWidget* Parent);

    // The page's current conversion line, by unit names or by abbreviations, empty when there is none; the
    // Log button asks for it.
    void SetConversionLine(std::function<QString(bool Abbreviations)> Source);

    // Appends Text as the last line and selects it, which scrolls it into view.
    void AddLogLine(const QString& Text);
    QStringList Lines() const;

    // Shows or hides the log as the preference "Hide Log" says: hidden, only the tool bar with Show Log
    // stays, and the lines are kept as they are.
    void UpdateHideLog();
    void UpdatePreferences();

    // Writes the log to Path in Encoding (every line ending in CR LF); a failure is told to the user and
    // the file is left as it was. False on failure.
    bool SaveToFile(const QString& Path, qor::TQORTextEncoding Encoding);

    // The run's comment settings, which the next Comments starts from.
    const qor::TQORCommentSettings& CommentSettings() const { return FComment; }

    QWidget* LogTB = nullptr;
    QLabel* LogLbl = nullptr;
    QToolButton* LogBtn = nullptr;
    QMenu* LogPM = nullptr;
    QToolButton* ClearLogBtn = nullptr;
    QToolButton* CopyLogBtn = nullptr;
    QToolButton* SaveLogBtn = nullptr;
    QToolButton* PrintLogBtn = nullptr;
    QToolButton* CommentsLogBtn = nullptr;
    QToolButton* HideLogBtn = nullptr;
    QToolButton* DelLogLine = nullptr;
    QListWidget* LogLB = nullptr;

Q_SIGNALS:
    // The log was hidden or shown: its height changed.
    void HideLogChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QToolButton* AddButton(const char* Name, const QString& Caption, const QString& Picture,
                           const QString& Hint);
    void LogConversion(bool Abbreviations);
    void AddComment();
    void DeleteSelected();
    void CopyLog();
    void SaveLog();
    void PrintLog();
    void ToggleHideLog();
    void ColourList(bool Focused);
    // The buttons' captions as the panel's width and font leave room for, on a second row when one is not
    // enough; the panel's height to match.
    void FitToolBar();
    // The buttons from Print on in the first row or in the second.
    void PlaceSecondRow(bool Wrapped);
    // Fits the tool bar now, or at the resize event still to come when there is one.
    void RequestFit();
    void UpdateHeight();

    std::function<QString(bool Abbreviations)> FConversionLine;
    qor::TQORCommentSettings FComment;
    qor::TQORTextEncoding FEncoding = qor::eteUTF8;
    QHBoxLayout* FFirstRow = nullptr;
    QHBoxLayout* FSecondRow = nullptr;
    bool FFitPending = false;
};

} // namespace revizu
