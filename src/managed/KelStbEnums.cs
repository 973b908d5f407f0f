// The enumerations of the model's vocabulary; their member names are sent to the native side as texts.
public enum KIND_NODE_CLI { NONE = 0, ON_BEAM = 1, ON_GRID = 2, ON_CANTI = 3, ON_SLAB = 4, ON_COLUMN = 5, OTHER = 6 }
public enum KIND_STORY_CLI { NONE = 0, GENERAL = 1, BASEMENT = 2, ROOF = 3, PENTHOUSE = 4 }
public enum KIND_STRUCTURE_CLI { NONE = 0, RC = 1, S = 2, SRC = 3, CFT = 4 }
public enum KIND_CONDITION_CLI { NONE = 0, FIX = 1, PIN = 2 }
public enum KIND_JOINT_CLI { NONE = 0, BOLT = 1, WBOLT = 2, WELD = 3 }
public enum KIND_HAUNCH_CLI { NONE = 0, SLOPE = 1, DROP = 2 }
public enum TYPE_HAUNCH_H_CLI { NONE = 0, BOTH = 1, RIGHT = 2, LEFT = 3 }
public enum TYPE_HAUNCH_V_CLI { NONE = 0, BOTH = 1, TOP = 2, BOTTOM = 3 }
public enum FUTURE_BRACE_CLI { NONE = 0, TENSION = 1, COMPRESSION = 2 }
public enum SECTION_IO_CLI { NONE = 0, _OUT = 1 }
public enum KIND_COLUMN_CLI { NONE = 0, COLUMN = 1, POST = 2 }
public enum KIND_BEAM_CLI { NONE = 0, GIRDER = 1, BEAM = 2 }
public enum KIND_BRACE_CLI { NONE = 0, VERTICAL = 1, HORIZONTAL = 2 }
public enum BASE_TYPE_CLI { NONE = 0, EXPOSE = 1, EMBEDDED = 2, WRAP = 3 }
public enum COLUMN_POS_CLI { NONE = 0, AL = 1, BOTTOM = 2, CENTER = 3, TOP = 4 }
public enum BEAM_POS_CLI { NONE = 0, ALL = 1, START = 2, CENTER = 3, END = 4, HAUNCH_S = 5, HAUNCH_E = 6 }
public enum BRACE_POS_CLI { NONE = 0, AL = 1, BOTTOM = 2, CENTER = 3, TOP = 4 }

public enum SHAPE_TYPE_ENUM_CLI {
  NONE_SHAPE_CLI = -1, SHAPE_H_CLI = 0, SHAPE_SH_CLI = 1, SHAPE_BCP_CLI = 2, SHAPE_BCR_CLI = 3, SHAPE_STKR_CLI = 4,
  SHAPE_ELSE_CLI = 5, SHAPE_T_CLI = 6, SHAPE_ST_CLI = 7, SHAPE_C_CLI = 8, SHAPE_2C_CLI = 9, SHAPE_L_CLI = 10,
  SHAPE_2L_CLI = 11, MAX_SHAPE_TYPE_CLI = 12
}

// The native shape kinds 0 to 11 of the steel shape library, in the same order.
public enum SEC_STEEL_ENUM_CLI {
  NONE_SEC_CLI = -1, SEC_ROLL_H_CLI = 0, SEC_BUILD_H_CLI = 1, SEC_ROLL_BOX_CLI = 2, SEC_BUILD_BOX_CLI = 3,
  SEC_PIPE_CLI = 4, SEC_ROLL_T_CLI = 5, SEC_ROLL_C_CLI = 6, SEC_ROLL_L_CLI = 7, SEC_ROLL_LIP_C_CLI = 8,
  SEC_ROLL_FB_CLI = 9, SEC_ROLL_BAR_CLI = 10, SEC_ROLL_LIGHT_C_CLI = 11, MAX_SEC_STEEL_CLI = 12
}

// The native figure kinds; MAX_SF_CLI is 13, as the native side counts it.
public enum SEC_FIGURE_ENUM_CLI {
  NONE_SF_CLI = -1, SF_RECT_CLI = 0, SF_CIRCLE_CLI = 1, SF_STRAIGHTCLI = 2, SF_TAPER_CLI = 3, SF_HAUNCH_CLI = 4,
  SF_TAPERED_RECT_CLI = 5, SF_TRIANGLE_CLI = 6, SF_EQUI_TRIANGLE_CLI = 7, SF_OCTAGON_CLI = 8,
  SF_CONTINUOUSCLI = 9, MAX_SF_CLI = 13
}
