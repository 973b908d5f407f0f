// The transfer records: plain classes with public fields; a new record has null texts and zero numbers.
using System;

public class stStbExtPropertyCLI {
  public String key;
  public String type;
  public String value;
}

public class stStbSecSteelColumnCLI {
  public String pos;
  public String shape;
  public String strength_main;
  public String strength_web;
}

public class stStbSecSteelBeamCLI {
  public String pos;
  public String shape;
  public String strength_main;
  public String strength_web;
}

public class stStbSecSteelBraceCLI {
  public String pos;
  public String shape;
  public String strength_main;
  public String strength_web;
}

public class stStbSecBaseProductCLI {
  public String product_company;
  public String product_code;
}

public class stStbSecBaseConventionalPlateCLI {
  public double dThick;
  public double dLengthX;
  public double dLengthY;
}
