/*
 * Defines the integer ids that the windows, menus and artwork use, grouped as dialog templates,
 * About-box entries, controls of each template, commands, and bitmaps by area of the screen. Each
 * one is an inline constexpr int, so every unit that includes the header shares one definition and
 * can use it at compile time. Values in different groups coincide: IDD_TQ7_DIALOG and
 * ID_SUPPORT_ASSIST_A are both 102, and IDB_SIDE_A and ID_AUTO_PLAY_5S are both 168. A number
 * alone therefore does not show which group it belongs to.
 */
#pragma once

// Resource numbers shared by the windows, their templates, the menus and the
// artwork. A number keeps its meaning everywhere: the command ids are also
// the string-table ids, and a bitmap id is the same in every window.

// Dialog templates.
inline constexpr int IDD_ABOUTBOX = 100;
// Template 102 is the main window, 354 the search window and 355 the editor, as the control groups
// below name them.
inline constexpr int IDD_TQ7_DIALOG = 102;
inline constexpr int IDD_SEARCH = 354;
inline constexpr int IDD_EDIT = 355;

// Icon and the system-menu entry of the About box.
inline constexpr int IDR_MAINFRAME = 128;
// 101 is also the first entry of the string table, which holds the About item's label.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDM_ABOUTBOX = 16;

// Controls of the main window (template 102).
inline constexpr int IDC_PANEL = 1000;
// The control ids of all three templates, 1000 to 1015 and 1023, are distinct from one another, so
// a new control needs a number none of them uses.
inline constexpr int IDC_BACKGROUND = 1023;
// The six entry ids do not follow the order of their names: A1 is 1015 while B1 is 1004. Each box
// is identified by its own name, not by an offset from another.
inline constexpr int IDC_ENTRY_A1 = 1015;
inline constexpr int IDC_ENTRY_A2 = 1010;
inline constexpr int IDC_ENTRY_A3 = 1011;
inline constexpr int IDC_ENTRY_B1 = 1004;
inline constexpr int IDC_ENTRY_B2 = 1012;
inline constexpr int IDC_ENTRY_B3 = 1013;
inline constexpr int IDC_POSITION = 1014;

// Controls of the editor (template 355).
inline constexpr int IDC_EDIT_CANVAS = 1001;
inline constexpr int IDC_EDIT_NUMBER = 1002;
inline constexpr int IDC_EDIT_ENTRY_A = 1003;
inline constexpr int IDC_EDIT_ENTRY_B = 1005;
inline constexpr int IDC_EDIT_HEADING_A = 1006;
inline constexpr int IDC_EDIT_HEADING_B = 1007;

// Controls of the search window (template 354).
inline constexpr int IDC_SEARCH_CANVAS = 1008;
inline constexpr int IDC_SEARCH_TEXT = 1009;

// Commands: the string-table ids double as the command ids of the menus.
inline constexpr int ID_SUPPORT_ASSIST_A = 102;
// In every A/B pair here, B is one above A.
inline constexpr int ID_SUPPORT_ASSIST_B = 103;
inline constexpr int ID_SUPPORT_DISPLAY_A = 104;
inline constexpr int ID_SUPPORT_DISPLAY_B = 105;
inline constexpr int ID_SINGLE_ENTRY_A = 106;
inline constexpr int ID_SINGLE_ENTRY_B = 107;
inline constexpr int ID_SELECT_ALL = 108;
inline constexpr int ID_UNCHECK_ALL_BOOKMARKS = 109;
inline constexpr int ID_CHECK_ALL_BOOKMARKS = 110;
inline constexpr int ID_SUPPORT_LIST_A = 111;
inline constexpr int ID_SUPPORT_LIST_B = 112;
inline constexpr int ID_SUPPORT_REF_A = 113;
inline constexpr int ID_SUPPORT_REF_B = 114;
inline constexpr int ID_SWITCH_ENTRY_KIND = 115;
inline constexpr int ID_EXIT_BOOKMARK_SELECTION = 116;
inline constexpr int ID_BOOKMARK_SELECTION = 117;
inline constexpr int ID_TOGGLE_BOOKMARK = 118;
inline constexpr int ID_CLEAR_ANSWERS = 130;
inline constexpr int ID_COPY = 131;
inline constexpr int ID_CUT = 132;
inline constexpr int ID_DELETE = 133;
inline constexpr int ID_TO_END = 134;
inline constexpr int ID_DISPLAY_ANSWERS = 135;
inline constexpr int ID_ALIGN_A = 136;
inline constexpr int ID_ALIGN_B = 137;
// Two separate commands whose string-table texts are identical.
inline constexpr int ID_NEW_FILE = 138;
inline constexpr int ID_EDIT_NEW_FILE = 139;
inline constexpr int ID_MODIFY_NEXT = 140;
inline constexpr int ID_NEXT_RANGE = 141;
inline constexpr int ID_TO_NEXT_RANGE_TOP = 142;
inline constexpr int ID_OVERWRITE = 143;
inline constexpr int ID_PARE_DISPLAY = 144;
inline constexpr int ID_PASTE = 145;
inline constexpr int ID_PARE_ENTRY = 146;
inline constexpr int ID_PREVIOUS_RANGE = 147;
inline constexpr int ID_RESTART = 148;
inline constexpr int ID_RETRY = 149;
inline constexpr int ID_EXCHANGE_ITEMS = 150;
inline constexpr int ID_EXIT_SELECTION_MODE = 151;
inline constexpr int ID_SELECTION_MODE = 152;
inline constexpr int ID_TO_RANGE_TOP = 153;
inline constexpr int ID_AUTO_SUPPORT_A = 154;
inline constexpr int ID_AUTO_SUPPORT_B = 155;
inline constexpr int ID_LINE_SINGLE_A = 156;
inline constexpr int ID_LINE_SINGLE_B = 157;
inline constexpr int ID_LINE_PARE_A = 158;
inline constexpr int ID_LINE_PARE_B = 159;
inline constexpr int ID_SINGLE_DISPLAY_A = 160;
inline constexpr int ID_SINGLE_DISPLAY_B = 161;
inline constexpr int ID_SEARCH_IN_RANGE = 162;
inline constexpr int ID_TO_TOP = 163;
inline constexpr int ID_EXIT_SEARCH = 164;
inline constexpr int ID_MOVE_FOCUS = 165;
// Auto-play ids come in three triples, each ordered 1 s, 2 s, 5 s: plain 166 to 168, steady 180 to
// 182, and alternate 186 to 188, six above the steady ones.
inline constexpr int ID_AUTO_PLAY_1S = 166;
inline constexpr int ID_AUTO_PLAY_2S = 167;
inline constexpr int ID_AUTO_PLAY_5S = 168;
inline constexpr int ID_ALTERNATE_A = 169;
inline constexpr int ID_ALTERNATE_B = 170;
inline constexpr int ID_SOLID = 171;
inline constexpr int ID_CLOSE_FILE = 172;
inline constexpr int ID_EXIT_AUTO_PLAY = 173;
inline constexpr int ID_ALTERNATE_BLANK = 174;
inline constexpr int ID_SEARCH = 175;
inline constexpr int ID_OPEN = 176;
inline constexpr int ID_EDIT = 177;
inline constexpr int ID_EXIT = 178;
inline constexpr int ID_PREV_SIDE = 179;
inline constexpr int ID_AUTO_PLAY_1S_STEADY = 180;
inline constexpr int ID_AUTO_PLAY_2S_STEADY = 181;
inline constexpr int ID_AUTO_PLAY_5S_STEADY = 182;
inline constexpr int ID_AUTO_PLAY_1S_ALTERNATE = 186;
inline constexpr int ID_AUTO_PLAY_2S_ALTERNATE = 187;
inline constexpr int ID_AUTO_PLAY_5S_ALTERNATE = 188;
inline constexpr int ID_MAIN_DISPLAY = 189;
inline constexpr int ID_SUPPORTS_DISPLAY = 190;
inline constexpr int ID_REV = 191;

// Bitmaps. Suffixes: none = normal face, _BLUE = active setting,
// _DARK = support entries, _HOVER = under the pointer or pressed.

// Main window: background, skin and loading strip.
inline constexpr int IDB_MAIN_SKIN = 183;
inline constexpr int IDB_MAIN_SKIN_SOLID = 397;
inline constexpr int IDB_MAIN_BACKGROUND = 396;
inline constexpr int IDB_MAIN_BACKGROUND_SOLID = 398;
inline constexpr int IDB_LOAD_FRAME = 340;
inline constexpr int IDB_LOAD_FILL = 350;

// Top bar of the main window.
inline constexpr int IDB_PREV_ARROW = 290;
inline constexpr int IDB_PREV_ARROW_HOVER = 291;
inline constexpr int IDB_PREV = 271;
inline constexpr int IDB_PREV_HOVER = 292;
// Bitmap variants have unrelated numbers (face 202, hover 205, dark 185), so each variant is named
// on its own and never computed from the face's id.
inline constexpr int IDB_ANSWER = 202;
inline constexpr int IDB_ANSWER_BLUE = 206;
inline constexpr int IDB_ANSWER_DARK = 185;
inline constexpr int IDB_ANSWER_HOVER = 205;
inline constexpr int IDB_ANSWER_BLUE_HOVER = 207;
inline constexpr int IDB_ANSWER_DARK_HOVER = 204;
inline constexpr int IDB_NEXT = 269;
inline constexpr int IDB_NEXT_HOVER = 273;
inline constexpr int IDB_NEXT_ARROW = 270;
inline constexpr int IDB_NEXT_ARROW_HOVER = 272;
inline constexpr int IDB_NUMBERING = 274;
inline constexpr int IDB_NUMBERING_BLUE = 276;
inline constexpr int IDB_NUMBERING_HOVER = 275;
inline constexpr int IDB_NUMBERING_BLUE_HOVER = 277;

// Side marks "I" and "II" (main window, editor and search window).
inline constexpr int IDB_SIDE_A = 168;
inline constexpr int IDB_SIDE_A_BLUE = 174;
inline constexpr int IDB_SIDE_A_DARK = 169;
inline constexpr int IDB_SIDE_A_HOVER = 173;
inline constexpr int IDB_SIDE_A_BLUE_HOVER = 175;
inline constexpr int IDB_SIDE_A_DARK_HOVER = 170;
inline constexpr int IDB_SIDE_B = 182;
inline constexpr int IDB_SIDE_B_BLUE = 193;
inline constexpr int IDB_SIDE_B_DARK = 171;
inline constexpr int IDB_SIDE_B_HOVER = 188;
inline constexpr int IDB_SIDE_B_BLUE_HOVER = 194;
inline constexpr int IDB_SIDE_B_DARK_HOVER = 172;

// Bracket overlay of a side mark: AND the mask, then OR black or grey.
inline constexpr int IDB_BRACKET_MASK = 200;
inline constexpr int IDB_BRACKET_BLACK = 201;
inline constexpr int IDB_BRACKET_GREY = 199;

// Small square box: row markers, the exact-match box.
inline constexpr int IDB_BOX = 208;
inline constexpr int IDB_BOX_DARK = 209;
inline constexpr int IDB_BOX_BLUE = 212;
inline constexpr int IDB_BOX_HOVER = 211;
inline constexpr int IDB_BOX_DARK_HOVER = 210;
inline constexpr int IDB_BOX_BLUE_HOVER = 213;
inline constexpr int IDB_BOOKMARK_DOT = 195;
inline constexpr int IDB_BOOKMARK_DOT_HOVER = 196;

// Row marks.
inline constexpr int IDB_MARK_CIRCLE = 260;
inline constexpr int IDB_MARK_CROSS = 259;
inline constexpr int IDB_MARK_DASH = 286;
inline constexpr int IDB_RANGE_TRIANGLE = 310;

// Bottom bar of the main window.
inline constexpr int IDB_FIRST = 265;
inline constexpr int IDB_FIRST_HOVER = 266;
inline constexpr int IDB_RANGE_PREV = 330;
inline constexpr int IDB_RANGE_PREV_HOVER = 331;
inline constexpr int IDB_RANGE_NEXT = 328;
inline constexpr int IDB_RANGE_NEXT_HOVER = 329;
inline constexpr int IDB_LAST = 261;
inline constexpr int IDB_LAST_HOVER = 262;
// Two slider sets, range and position, each made of bar, fill and thumb; only the thumbs have
// hover faces.
inline constexpr int IDB_RANGE_BAR = 312;
inline constexpr int IDB_RANGE_FILL = 311;
inline constexpr int IDB_RANGE_THUMB = 326;
inline constexpr int IDB_RANGE_THUMB_HOVER = 327;
inline constexpr int IDB_POSITION_BAR = 294;
inline constexpr int IDB_POSITION_FILL = 293;
inline constexpr int IDB_THUMB = 304;
inline constexpr int IDB_THUMB_HOVER = 305;

// Setting buttons (main window and editor bar).
inline constexpr int IDB_MODE_LIST = 253;
inline constexpr int IDB_MODE_LIST_BLUE = 238;
inline constexpr int IDB_MODE_LIST_HOVER = 255;
inline constexpr int IDB_MODE_LIST_BLUE_HOVER = 256;
inline constexpr int IDB_MODE_TEST = 336;
inline constexpr int IDB_MODE_TEST_BLUE = 338;
inline constexpr int IDB_MODE_TEST_HOVER = 337;
inline constexpr int IDB_MODE_TEST_BLUE_HOVER = 339;
inline constexpr int IDB_MODE_LEARNING = 245;
inline constexpr int IDB_MODE_LEARNING_BLUE = 247;
inline constexpr int IDB_MODE_LEARNING_HOVER = 246;
inline constexpr int IDB_MODE_LEARNING_BLUE_HOVER = 248;
inline constexpr int IDB_SHUFFLE = 307;
inline constexpr int IDB_SHUFFLE_BLUE = 324;
inline constexpr int IDB_SHUFFLE_HOVER = 323;
inline constexpr int IDB_SHUFFLE_BLUE_HOVER = 325;
// The three page ids are 280, 322 and 332, so a page's bitmap cannot be found by adding the page
// number to one id.
inline constexpr int IDB_PAGE_1 = 280;
inline constexpr int IDB_PAGE_1_BLUE = 282;
inline constexpr int IDB_PAGE_1_HOVER = 281;
inline constexpr int IDB_PAGE_1_BLUE_HOVER = 283;
inline constexpr int IDB_PAGE_2 = 322;
inline constexpr int IDB_PAGE_2_BLUE = 342;
inline constexpr int IDB_PAGE_2_HOVER = 341;
inline constexpr int IDB_PAGE_2_BLUE_HOVER = 343;
inline constexpr int IDB_PAGE_3 = 332;
inline constexpr int IDB_PAGE_3_BLUE = 334;
inline constexpr int IDB_PAGE_3_HOVER = 333;
inline constexpr int IDB_PAGE_3_BLUE_HOVER = 335;

// Big buttons (151 x 26).
inline constexpr int IDB_ACTION_CHECK = 214;
inline constexpr int IDB_ACTION_CHECK_HOVER = 215;
inline constexpr int IDB_ACTION_PLAY = 263;
inline constexpr int IDB_ACTION_PLAY_HOVER = 264;
inline constexpr int IDB_ACTION_LEARNING = 235;
inline constexpr int IDB_ACTION_LEARNING_HOVER = 236;
inline constexpr int IDB_ACTION_NEXT = 237;
inline constexpr int IDB_ACTION_NEXT_HOVER = 239;
inline constexpr int IDB_ACTION_TEST = 240;
inline constexpr int IDB_ACTION_TEST_HOVER = 241;
inline constexpr int IDB_ACTION_BMSEL = 191;
inline constexpr int IDB_ACTION_BMSEL_HOVER = 192;
inline constexpr int IDB_ACTION_EXIT_BMSEL = 189;
inline constexpr int IDB_ACTION_EXIT_BMSEL_HOVER = 190;
inline constexpr int IDB_SEARCH = 306;
inline constexpr int IDB_SEARCH_HOVER = 289;
inline constexpr int IDB_OPEN = 284;
inline constexpr int IDB_OPEN_HOVER = 285;
inline constexpr int IDB_EDIT = 223;
inline constexpr int IDB_EDIT_HOVER = 224;
inline constexpr int IDB_EXIT = 278;
inline constexpr int IDB_EXIT_HOVER = 279;
inline constexpr int IDB_SAVE = 301;
inline constexpr int IDB_SAVE_HOVER = 302;
inline constexpr int IDB_SENTRY = 177;
inline constexpr int IDB_SENTRY_HOVER = 178;
inline constexpr int IDB_MENTRY = 257;
inline constexpr int IDB_MENTRY_HOVER = 258;

// White plates behind the entry boxes; the bordered ones hold more lines
// than they show.
inline constexpr int IDB_PLATE_TALL = 393;
inline constexpr int IDB_PLATE_TALL_WIDE = 394;
inline constexpr int IDB_PLATE_TALL_BORDERED = 395;
inline constexpr int IDB_PLATE_TALL_WIDE_BORDERED = 392;
inline constexpr int IDB_PLATE = 225;
inline constexpr int IDB_PLATE_WIDE = 227;
inline constexpr int IDB_PLATE_BORDERED = 230;
inline constexpr int IDB_PLATE_WIDE_BORDERED = 232;
inline constexpr int IDB_PLATE_SINGLE = 226;
inline constexpr int IDB_PLATE_SINGLE_BORDERED = 231;

// Search window.
inline constexpr int IDB_SEARCH_PANEL = 186;
inline constexpr int IDB_SEARCH_BUTTON = 308;
inline constexpr int IDB_SEARCH_BUTTON_HOVER = 309;

// Editor: skins, list, scroll bar and top row.
inline constexpr int IDB_EDIT_CANVAS = 167;
inline constexpr int IDB_EDIT_SKIN = 184;
inline constexpr int IDB_EDIT_SKIN_SINGLE = 254;
inline constexpr int IDB_HEADING_BOX = 244;
// Both scroll arrows have hover faces; the track has none.
inline constexpr int IDB_SCROLL_UP = 348;
inline constexpr int IDB_SCROLL_UP_HOVER = 349;
inline constexpr int IDB_SCROLL_DOWN = 346;
inline constexpr int IDB_SCROLL_DOWN_HOVER = 347;
inline constexpr int IDB_SCROLL_TRACK = 303;
inline constexpr int IDB_CLEAR = 377;
inline constexpr int IDB_CLEAR_HOVER = 378;
inline constexpr int IDB_BOOKMARK = 197;
inline constexpr int IDB_BOOKMARK_HOVER = 198;

// Editor: highlight of the current list row (735 x 19).
inline constexpr int IDB_ROW_INSERT = 313;
inline constexpr int IDB_ROW_INSERT_SUPPORT = 316;
inline constexpr int IDB_ROW_INSERT_SINGLE = 356;
inline constexpr int IDB_ROW_INSERT_SINGLE_SUPPORT = 321;
inline constexpr int IDB_ROW_NUMBER = 315;
inline constexpr int IDB_ROW_NUMBER_SUPPORT = 318;
inline constexpr int IDB_ROW_A = 314;
inline constexpr int IDB_ROW_A_SUPPORT = 317;
inline constexpr int IDB_ROW_B = 358;
inline constexpr int IDB_ROW_B_SUPPORT = 319;
inline constexpr int IDB_ROW_SINGLE = 357;
inline constexpr int IDB_ROW_SINGLE_SUPPORT = 320;

// Editor: bar of small buttons.
inline constexpr int IDB_INSERT = 242;
inline constexpr int IDB_INSERT_HOVER = 243;
inline constexpr int IDB_MODIFY = 267;
inline constexpr int IDB_MODIFY_HOVER = 268;
inline constexpr int IDB_CUT = 220;
inline constexpr int IDB_CUT_HOVER = 203;
inline constexpr int IDB_COPY = 218;
inline constexpr int IDB_COPY_HOVER = 219;
inline constexpr int IDB_PASTE = 287;
inline constexpr int IDB_PASTE_HOVER = 288;
inline constexpr int IDB_DELETE = 221;
inline constexpr int IDB_DELETE_HOVER = 222;
inline constexpr int IDB_UNDO = 344;
inline constexpr int IDB_UNDO_HOVER = 345;
inline constexpr int IDB_REDO = 295;
inline constexpr int IDB_REDO_HOVER = 296;
inline constexpr int IDB_REVERSE = 297;
inline constexpr int IDB_REVERSE_BLUE = 299;
inline constexpr int IDB_REVERSE_HOVER = 298;
inline constexpr int IDB_REVERSE_BLUE_HOVER = 300;
inline constexpr int IDB_ASSIST = 176;
inline constexpr int IDB_ASSIST_BLUE = 180;
inline constexpr int IDB_ASSIST_HOVER = 179;
inline constexpr int IDB_ASSIST_BLUE_HOVER = 181;
inline constexpr int IDB_ALIGN = 249;
inline constexpr int IDB_ALIGN_BLUE = 251;
inline constexpr int IDB_ALIGN_HOVER = 250;
inline constexpr int IDB_ALIGN_BLUE_HOVER = 252;
