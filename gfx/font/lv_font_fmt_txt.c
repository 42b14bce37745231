/* Glyph lookup, bitmaps and kerning of the built-in text-font format. */
#include "lv_font_fmt_txt.h"

/* Index of `key` in the ascending list, or -1. */
static int32_t find_u16(const uint16_t * list, uint32_t len, uint32_t key)
{
    /* The search window is half open, [lo, hi), so an empty list skips the loop and gives -1. */
    uint32_t lo = 0, hi = len;
    while(lo < hi) {
        /* Written this way so that the sum of two large bounds cannot overflow. */
        uint32_t mid = lo + (hi - lo) / 2;
        if(list[mid] < key) lo = mid + 1;
        else if(list[mid] > key) hi = mid;
        else return (int32_t)mid;
    }
    return -1;
}

/* Uncached search behind get_glyph_dsc_id(). Maps are tried in array order, and once a range
   matches, every case returns, so a gap inside a sparse map gives 0 without trying later maps. */
static uint32_t lookup_glyph_id(const lv_font_fmt_txt_dsc_t * fdsc, uint32_t letter)
{
    for(uint32_t i = 0; i < fdsc->cmap_num; i++) {
        const lv_font_fmt_txt_cmap_t * cmap = &fdsc->cmaps[i];
        /* Tested before the subtraction, which is unsigned and would wrap for smaller letters. */
        if(letter < cmap->range_start) continue;
        uint32_t rcp = letter - cmap->range_start; /* relative code point */
        if(rcp >= cmap->range_length) continue;

        switch(cmap->type) {
            case LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY:
                /* With range_start 0x20 and glyph_id_start 1, 'A' (0x41) has rcp 33 and glyph id
                   34. */
                return cmap->glyph_id_start + rcp;
            case LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL: {
                const uint8_t * ofs = (const uint8_t *)cmap->glyph_id_ofs_list;
                return ofs ? cmap->glyph_id_start + ofs[rcp] : 0;
            }
            case LV_FONT_FMT_TXT_CMAP_SPARSE_TINY: {
                int32_t idx = find_u16(cmap->unicode_list, cmap->list_length, rcp);
                /* The position in the list is the id offset: in the list 0, 3, 7 an rcp of 3 is at
                   index 1, giving glyph_id_start + 1. */
                return idx < 0 ? 0 : cmap->glyph_id_start + (uint32_t)idx;
            }
            case LV_FONT_FMT_TXT_CMAP_SPARSE_FULL: {
                int32_t idx = find_u16(cmap->unicode_list, cmap->list_length, rcp);
                const uint16_t * ofs = (const uint16_t *)cmap->glyph_id_ofs_list;
                /* The two lists run in parallel, so the index found in one selects the offset in
                   the other. */
                return (idx < 0 || ofs == NULL) ? 0 : cmap->glyph_id_start + ofs[idx];
            }
            default:
                return 0;
        }
    }
    return 0;
}

/* Glyph id of `letter`, 0 if the font lacks it; the first map whose range holds the letter decides. */
static uint32_t get_glyph_dsc_id(const lv_font_t * font, uint32_t letter)
{
    /* Returns before the cache is read, so a zero-filled cache entry cannot match; it also means a
       terminating zero as next letter gets no kerning. */
    if(letter == '\0') return 0;
    const lv_font_fmt_txt_dsc_t * fdsc = (const lv_font_fmt_txt_dsc_t *)font->dsc;
    /* Misses are cached too, so a hit may return 0. */
    if(fdsc->cache && fdsc->cache->last_letter == letter) return fdsc->cache->last_glyph_id;

    uint32_t gid = lookup_glyph_id(fdsc, letter);
    if(fdsc->cache) {
        fdsc->cache->last_letter = letter;
        fdsc->cache->last_glyph_id = gid;
    }
    return gid;
}

/* Returns the raw table value, which the caller still has to scale; 0 means no adjustment.
   fdsc->kern_dsc must not be NULL. */
static int8_t get_kern_value(const lv_font_fmt_txt_dsc_t * fdsc, uint32_t gid_left, uint32_t gid_right)
{
    if(fdsc->kern_classes == 0) {
        const lv_font_fmt_txt_kern_pair_t * kdsc = (const lv_font_fmt_txt_kern_pair_t *)fdsc->kern_dsc;
        uint32_t lo = 0, hi = kdsc->pair_cnt;
        while(lo < hi) {
            uint32_t mid = lo + (hi - lo) / 2;
            uint32_t l, r;
            if(kdsc->glyph_ids_size == 0) {
                const uint8_t * ids = (const uint8_t *)kdsc->glyph_ids;
                /* Pairs are stored flat: pair 3 occupies elements 6 (left) and 7 (right). */
                l = ids[2 * mid];
                r = ids[2 * mid + 1];
            }
            else if(kdsc->glyph_ids_size == 1) {
                const uint16_t * ids = (const uint16_t *)kdsc->glyph_ids;
                l = ids[2 * mid];
                r = ids[2 * mid + 1];
            }
            else {
                return 0;
            }
            /* Compares left ids first and right ids on a tie, so (5, 9) sorts before (6, 2). The
               table must be in this order for the search to work. */
            if(l < gid_left || (l == gid_left && r < gid_right)) lo = mid + 1;
            else if(l == gid_left && r == gid_right) return kdsc->values[mid];
            else hi = mid;
        }
        return 0;
    }

    const lv_font_fmt_txt_kern_classes_t * kdsc = (const lv_font_fmt_txt_kern_classes_t *)fdsc->kern_dsc;
    uint8_t left_class = kdsc->left_class_mapping[gid_left];
    uint8_t right_class = kdsc->right_class_mapping[gid_right];
    if(left_class == 0 || right_class == 0) return 0;
    if(left_class > kdsc->left_class_cnt || right_class > kdsc->right_class_cnt) return 0;
    /* Classes count from 1 and table rows from 0: with 4 right classes, left class 2 and right
       class 3 select element 1 * 4 + 2 = 6. */
    return kdsc->class_pair_values[(uint32_t)(left_class - 1) * kdsc->right_class_cnt + (uint32_t)(right_class - 1)];
}

const uint8_t * lv_font_get_bitmap_fmt_txt(const lv_font_t * font, uint32_t unicode_letter)
{
    if(font == NULL || font->dsc == NULL) return NULL;
    if(unicode_letter == '\t') unicode_letter = ' ';
    const lv_font_fmt_txt_dsc_t * fdsc = (const lv_font_fmt_txt_dsc_t *)font->dsc;
    uint32_t gid = get_glyph_dsc_id(font, unicode_letter);
    if(gid == 0) return NULL;
    if(fdsc->bitmap_format != LV_FONT_FMT_TXT_PLAIN) return NULL; /* compressed fonts are not supported */
    return &fdsc->glyph_bitmap[fdsc->glyph_dsc[gid].bitmap_index];
}

bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t * font, lv_font_glyph_dsc_t * dsc_out, uint32_t unicode_letter,
                                   uint32_t unicode_letter_next)
{
    if(font == NULL || font->dsc == NULL || dsc_out == NULL) return false;
    bool is_tab = false;
    if(unicode_letter == '\t') {
        unicode_letter = ' ';
        is_tab = true;
    }
    const lv_font_fmt_txt_dsc_t * fdsc = (const lv_font_fmt_txt_dsc_t *)font->dsc;
    uint32_t gid = get_glyph_dsc_id(font, unicode_letter);
    /* dsc_out is still untouched here, and the false result sends lv_font_get_glyph_dsc() on to
       the next fallback. */
    if(gid == 0) return false;

    int32_t kvalue = 0;
    if(fdsc->kern_dsc) {
        /* With a cache present, this leaves the next letter in it, so a left-to-right walk over
           text finds it there at its next step. */
        uint32_t gid_next = get_glyph_dsc_id(font, unicode_letter_next);
        if(gid_next) kvalue = get_kern_value(fdsc, gid, gid_next);
    }

    const lv_font_fmt_txt_glyph_dsc_t * gdsc = &fdsc->glyph_dsc[gid];
    /* A value of -8 with a kern_scale of 16 gives -128 >> 4 = -8, half a pixel closer. */
    int32_t kv = (kvalue * (int32_t)fdsc->kern_scale) >> 4; /* 1/16 pixel */
    int32_t adv_w = (int32_t)gdsc->adv_w;
    /* Doubled before kerning is added, so the kerning itself is not doubled. */
    if(is_tab) adv_w *= 2;
    adv_w += kv;
    /* Strong negative kerning could take the advance below zero, which the unsigned cast below
       would turn into a huge width. */
    if(adv_w < 0) adv_w = 0;
    /* Adding 8 sixteenths rounds halves up: 136 (8.5 pixels) becomes 9, while 135 becomes 8. */
    adv_w = (adv_w + (1 << 3)) >> 4; /* round to whole pixels */

    dsc_out->adv_w = (uint16_t)adv_w;
    dsc_out->box_h = gdsc->box_h;
    dsc_out->box_w = (uint16_t)(is_tab ? gdsc->box_w * 2 : gdsc->box_w);
    dsc_out->ofs_x = gdsc->ofs_x;
    dsc_out->ofs_y = gdsc->ofs_y;
    dsc_out->bpp = (uint8_t)fdsc->bpp;
    dsc_out->is_placeholder = 0;
    return true;
}

void _lv_font_clean_up_fmt_txt(void)
{
}
