/*
 * Keeps one texture per atlas page, in page order, and compares stored revisions to find the pages
 * that need an upload. A changed page is written whole into its existing texture, so ids handed
 * out earlier keep their meaning.
 */
#include "platform/ui/draw/glyph_page_textures.h"

namespace kelvaro::ui {

void GlyphPageTextures::Update(const text::GlyphAtlas& atlas) {
    const std::vector<text::AtlasPage>& source = atlas.Pages();
    for (std::size_t i = 0; i < source.size(); ++i) {
        const text::AtlasPage& page = source[i];
        const bool isNew = i >= pages_.size();
        if (isNew) {
            pages_.push_back(Page{render::NewGlTexture(), page.revision});
            ids_.push_back(pages_.back().texture.id());
        } else if (pages_[i].revision == page.revision) {
            continue;
        }
        pages_[i].revision = page.revision;
        glBindTexture(GL_TEXTURE_2D, pages_[i].texture.id());
        // Rows are read without padding; under GL's default alignment of 4, a page 510 bytes wide
        // would be read in steps of 512.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (isNew) {
            // Rows go up top row first, as the layout counts them: t = 0 is the page's top edge.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         page.coverage.data());
            // GL's default minifying filter needs mipmaps, and only level 0 is filled.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.width, page.height, GL_RED, GL_UNSIGNED_BYTE,
                            page.coverage.data());
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace kelvaro::ui
