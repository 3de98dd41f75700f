// render-forms DIR: every dialog of the game as a PNG in DIR, as a player would see it, in the
// system's language (LANGUAGE, LANG), and the progress report as it prints.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "app/document/difficultydlg.h"
#include "app/document/eqnrangesdlg.h"
#include "app/document/eqnsettingsdlg.h"
#include "app/document/mistakesdlg.h"
#include "app/document/soundsdlg.h"
#include "app/progress/progressdlg.h"
#include "app/progress/progressreport.h"
#include "app/shell/forms/aboutform.h"
#include "app/shell/forms/checkform.h"
#include "app/shell/forms/eqnrangesform.h"
#include "app/shell/forms/eqnsettingsform.h"
#include "app/shell/forms/highscoreform.h"
#include "app/shell/forms/mistakesform.h"
#include "app/shell/forms/newhighscoreform.h"
#include "app/shell/forms/progressform.h"
#include "app/shell/language.h"
#include "scores/highscoredlg.h"
#include "scores/newhighscoredlg.h"

namespace {

// Eight games of a child getting better at adding and taking away, then at times.
LevelRows SampleProgress() {
    // Six labels reused in rotation by both the equation lists and the mistakes below.
    const char* const kLabels[] = {"3 + 4", "a - 2", "6 x 2", "12 \xF7 3", "|2 - 7|", "2 + 3 x 2"};
    LevelRows rows;
    for (int nGame = 1; nGame <= 8; ++nGame) {
        // Game n plays 2 + n / 2 levels, with integer division: games 1 to 8 give 2, 3, 3, 4, 4,
        // 5, 5 and 6 levels, 32 rows in all.
        for (int nLevel = 1; nLevel <= 2 + nGame / 2; ++nLevel) {
            LevelRow row;
            row.nGame = nGame;
            // The game number becomes the last digit of the day, one day per game; this stays a
            // valid day only while nGame stays under 10. Start and finish are the same moment.
            row.strGameStarted = "2024-03-0" + std::to_string(nGame) + " 16:00:00";
            row.strFinishedAt = row.strGameStarted;
            LevelRecord& l = row.level;
            l.nLevel = nLevel;
            // Level 1 has 7 bugs, level 6 has 12, and the equation list below holds one label per
            // bug.
            l.nBugs = 6 + nLevel;
            // Wrong clicks fall as games go on and shift with the level: game 1, level 1 gives 6 -
            // 1 + 1 = 6; game 8, level 3 gives max(0, -2 + 0) = 0.
            l.nWrongClicks = std::max(0, 6 - nGame + nLevel % 3);
            for (int i = 0; i < l.nBugs; ++i) {
                // Starting at the level's own offset into the six means that consecutive levels
                // open with different labels.
                l.equations.push_back(kLabels[(i + nLevel) % 6]);
            }
            for (int i = 0; i < l.nWrongClicks; ++i) {
                // Since i * 5 is -i mod 6, consecutive mistakes step backwards through the labels,
                // starting from the game's offset.
                l.mistakes.push_back({nLevel, kLabels[(i * 5 + nGame) % 6], '5', 7, 3});
            }
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    // Renders only, so it needs no display: Qt's offscreen platform, whatever the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The language is in use before any dialog or form is built below, so their text follows it.
    UseLanguage(SystemLanguage());
    if (argc != 2) {
        std::cerr << "usage: render-forms DIR\n";
        return 2;
    }
    const QDir dir(argv[1]);
    // These dialog objects hold the values that each form shows; the lambdas below capture them by
    // reference, so they have to outlive the rendering loop.
    CEqnSettingsDlg eqn;
    eqn.m_bDivSlash = 1;
    int bPlayHard = 0;
    int bSoundOn = 1;
    CHighScoreDlg table;
    table.m_strNames = {"Ann", "Zo\xEB", "Lily P Toad", "Lily P Toad", "Lily P Toad"};
    table.m_nScores = {1234, 980, 0, 0, 0};
    table.m_nLevels = {7, 6, 1, 1, 1};
    CNewHighScoreDlg name;
    name.m_strName = "Ann";
    CEqnRangesDlg ranges;
    ranges.m_gen.m_bThreeTerm = 1;
    ranges.m_gen.m_nAddMin = -5;
    CMistakesDlg mistakes;
    mistakes.m_mistakes = {{1, "a + 4", '3', 7, 8},
                           {2, "a x 6", '4', 24, 18},
                           {2, "|a - 9|", '4', 5, 13},
                           {3, "12 \xF7 a", '6', 2, 3}};
    CProgressDlg progress;
    progress.m_bKept = true;
    progress.m_strPlayer = "Ann";
    progress.m_levels = SampleProgress();
    // Left at its defaults, so the progress form is also rendered with nothing recorded.
    CProgressDlg noProgress;
    // Each entry pairs a file name with a factory, so each form is built only when its turn comes
    // in the loop.
    const std::pair<const char*, std::function<CFormDialog*()>> forms[] = {
        {"100-instructions", [] { return new CAboutForm(nullptr); }},
        {"232-high-scores", [&] { return new CHighScoreForm(nullptr, table); }},
        {"233-new-high-score", [&] { return new CNewHighScoreForm(nullptr, name); }},
        {"261-difficulty",
         [&] {
             return new CCheckForm(nullptr, "Difficulty",
                                   "Check the box to make the game harder...", "Play Hard",
                                   bPlayHard);
         }},
        {"333-sounds",
         [&] {
             return new CCheckForm(nullptr, "Sounds", "Game sounds:", "Use Game Sounds", bSoundOn);
         }},
        {"347-equation-settings", [&] { return new CEqnSettingsForm(nullptr, eqn); }},
        {"360-equation-ranges", [&] { return new CEqnRangesForm(nullptr, ranges); }},
        {"361-my-mistakes", [&] { return new CMistakesForm(nullptr, mistakes); }},
        {"362-progress", [&] { return new CProgressForm(nullptr, progress); }},
        {"362-progress-none", [&] { return new CProgressForm(nullptr, noProgress); }},
    };
    for (const auto& [file, make] : forms) {
        // The unique_ptr deletes each form before the next one is made, and also on the early
        // return.
        const std::unique_ptr<CFormDialog> form(make());
        form->show();
        // Processing events after show lets the form lay itself out and paint before grab copies
        // it.
        QApplication::processEvents();
        // A failed save ends the program with status 1, and the remaining files are not written.
        if (!form->grab().save(dir.filePath(QString(file) + ".png"))) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    // The report as it prints, on both papers.
    for (const auto& [file, paper] : {std::pair{"362-progress-a4.pdf", QPageSize::A4},
                                      std::pair{"362-progress-letter.pdf", QPageSize::Letter}}) {
        // The same sample rows the progress form shows are turned into figures and written once
        // for each paper size.
        if (!WriteProgressPdf(dir.filePath(file), progress.m_strPlayer,
                              FiguresOf(progress.m_levels), QPageSize(paper))) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
