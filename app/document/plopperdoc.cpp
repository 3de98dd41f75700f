#include "app/document/plopperdoc.h"

#include <utility>

#include "platform/storage/archive.h"
#include "platform/translation/codepage.h"
#include "platform/translation/translation.h"

namespace {

constexpr const char* kTitle =
    MUNCHY_TR_NOOP("Window", "Munchy Didu(tm) Math Algebra (I)   Free to play and share at %1");
constexpr const char* kSite = "https://munchydidu.example.org";
constexpr int kFirstLevelSpread = 2;

// In the language in use, and UTF-8 as the caption reads a document's title.
std::string DefaultTitle() {
    return Utf8From1252(WithArgs(TranslatedText("Window", kTitle), {kSite}));
}

}  // namespace

CPlopperDoc::CPlopperDoc(std::filesystem::path folder) : m_folder(std::move(folder)) {
    UpdateStateFile(0);
}

bool CPlopperDoc::OnNewDocument() {
    SetTitle(DefaultTitle());
    RecordGame();
    StartNewGame();
    return true;
}

void CPlopperDoc::RecordGame() {
    if (m_board.RecordHighScore()) {
        OnOptionsHighScores();
    }
}

// An empty settings file keeps the generator's values, so they are reset before reading.
void CPlopperDoc::UseDataFolder(const std::filesystem::path& folder) {
    m_folder = folder;
    m_board.m_HighScores.SetDefaults();
    m_board.m_bPlayHard = 0;
    m_board.m_EqnGen = CEqnGen();
    m_bStateFileDamaged = false;
    UpdateStateFile(0);
    SetTitle(DefaultTitle());
    StartNewGame();
}

void CPlopperDoc::StartNewGame() {
    m_board.m_EqnGen.UpdateSettingsFile(1, m_folder);
    m_board.NewGame();
    m_board.SetupLevel(kFirstLevelSpread, 0);
    if (m_onUpdateAllViews) {
        m_onUpdateAllViews();
    }
}

void CPlopperDoc::SetTitle(const std::string& strTitle) {
    m_strTitle = strTitle;
    if (m_onTitleChanged) {
        m_onTitleChanged(m_strTitle);
    }
}

// Each text is read into a local first, so a text the archive fails on keeps its old value.
void CPlopperDoc::Serialize(CArchive& ar) {
    try {
        if (ar.IsStoring()) {
            ar << m_strHeader << m_strTrailer;
            return;
        }
        std::string text;
        ar >> text;
        m_strHeader = text;
        ar >> text;
        m_strTrailer = text;
    } catch (const CArchiveException&) {
        // A short or damaged record ends here; the caller reads on from where the archive stands.
    }
}
