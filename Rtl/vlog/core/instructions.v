`timescale 1 ns / 100 ps
// ****************************************************************************
// Tamsel bus controller core
// Use and distribution are subject to the licence delivered with the core.
//
// File:  instructions.vhd
// Description: Simple APB Bus Controller
//              Top Level
//
// Revision: 1.0
// Version control: see the history of the repository that holds this file.
//
// Notes:
// TESTMODE is used to set what tests are used for verification tests
// based on the core configuration.
// ****************************************************************************

module NRV_UNIQUE_INSTRUCTIONS (ADDRESS, INSTRUCTION);

    parameter  AWIDTH   = 0;
    parameter  DWIDTH   = 0;
    parameter  SWIDTH   = 0;
    parameter  ICWIDTH  = 0;
    parameter  IIWIDTH  = 0;
    parameter  IFWIDTH  = 0;
    parameter  IWWIDTH  = 0;
    parameter  EN_MULT  = 0;
    parameter  EN_INC   = 0;
    parameter  TESTMODE = 0;

`include "support.v"

    input[ICWIDTH - 1:0] ADDRESS;
    output[IWWIDTH - 1:0] INSTRUCTION;
    reg[IWWIDTH - 1:0] INSTRUCTION;

    localparam AW = AWIDTH;
    localparam DW = DWIDTH;
    localparam SW = max(SWIDTH,1);
    localparam IW = ICWIDTH;
    localparam FW = 4 + IIWIDTH;

    reg[IWWIDTH - 1:0] INS;

    // These allow the passing of IFWIDTH to the support package
    localparam iJUMP   = iJUMPB + IFWIDTH;
    localparam iCALL   = iCALLB + IFWIDTH;
    localparam iRETURN = iRETURNB + IFWIDTH;
    localparam iRETISR = iRETISRB + IFWIDTH;
    localparam iWAIT   = iWAITB + IFWIDTH;
    localparam iHALT   = iHALTB + IFWIDTH;
    localparam iINC    = iINCB + 2 * EN_MULT + 1 - EN_INC;

    // These constants used internally for Lumisk
    localparam[7:0] iACM_CTRLSTAT      = 8'h00;
    localparam[7:0] iACM_ADDR_ADDR     = 8'h04;
    localparam[7:0] iACM_DATA_ADDR     = 8'h08;
    localparam[7:0] iADC_CTRL2_HI_ADDR = 8'h10;
    localparam[7:0] iADC_STAT_HI_ADDR  = 8'h20;

    // CCDirective Insert constants

    // These are the procedure calls to create the instruction sequence
    always @(ADDRESS)
    begin : UROM
        integer ADDRINT;
        ADDRINT = ADDRESS;
        case (TESTMODE)

            0 :
                begin
                    // ----------------------------------------------------------------
                    case (ADDRINT)
                        // The USER INSTRUCTION SEQUENCE SHOULD BE INSERTED HERE
                        0  : INS <= doins2(iJUMP, 0) ;
                        default  : INS <= {58{1'bx}} ; // default is dont cares, reduces tile counts
                    endcase
                            // CCDirective Insert code
                end

            1 :
                begin
                    case (ADDRINT)
                        // Jump to test start point
                        0   : INS <= doins2(iJUMP, 1) ;
                        // Simple Test of Boolean Operations
                        1   : INS <= doins2(iLOAD, 8'h55) ;
                        // ----------------------------------------------------------------
                        // 8-Bit operation simple core
                        2   : INS <= doins2(iAND, 8'h0F) ;
                        3   : INS <= doins2(iCMP, 8'h05) ;
                        4   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // APB Bus Cycles, immediate data
                        5   : INS <= doins2(iLOAD, 8'h12) ;
                        6   : INS <= doins5(iAPBWRT, iDAT, 0, 8'h10, 8'h12) ;
                        7   : INS <= doins3(iAPBREAD, 0, 8'h10) ;
                        8   : INS <= doins2(iCMP, 8'h12) ;
                        9   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Accumalator writes
                        10  : INS <= doins2(iLOAD, 8'h23) ;
                        11  : INS <= doins4(iAPBWRT, iACC, 0, 8'h20) ;
                        12  : INS <= doins3(iAPBREAD, 0, 8'h20) ;
                        13  : INS <= doins2(iCMP, 8'h23) ;
                        14  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Flag Conditions
                        15  : INS <= doins2(iLOAD, 255) ;
                        16  : INS <= doins2(iADD, 1) ;
                        17  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        18  : INS <= doins2(iADD, 1) ;
                        19  : INS <= doins4(iCALL, iIF, ZERO, 30) ;
                        20  : INS <= doins4(iCALL, iIF, NEGATIVE, 30) ;
                        21  : INS <= doins2(iADD, 8'hF6) ; // will go negative
                        22  : INS <= doins4(iCALL, iNOTIF, NEGATIVE, 30) ;
                        // Big negative value
                        23  : INS <= doins2(iLOAD, 0) ;
                        24  : INS <= doins2(iXOR, -1) ;
                        25  : INS <= doins2(iADD, 1) ;
                        26  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Done tests, jump to signal all done
                        27  : INS <= doins2(iJUMP, 28) ;
                        // All tests complete
                        28  : INS <= doins3(iIOWRT, iDAT, 253) ;
                        29  : INS <= doins2(iJUMP, 29) ;
                        // Error Condition
                        30  : INS <= doins3(iIOWRT, iDAT, 254) ;
                        31  : INS <= doins2(iJUMP, 31) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

            2 :
                begin
                    case (ADDRINT)
                        // Jump to test start point
                        0   : INS <= doins2(iJUMP, 1) ;
                        // Simple Test of Boolean Operations
                        1   : INS <= doins2(iLOAD, 16'h1255) ;
                        // ----------------------------------------------------------------
                        // 16-Bit operation simple core
                        2   : INS <= doins2(iAND, 16'h0F0F) ;
                        3   : INS <= doins2(iCMP, 16'h0205) ;
                        4   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // APB Bus Cycles, immediate data
                        5   : INS <= doins2(iLOAD, 16'h1111) ;
                        6   : INS <= doins5(iAPBWRT, iDAT, 0, 8'h10, 16'h1234) ;
                        7   : INS <= doins3(iAPBREAD, 0, 8'h10) ;
                        8   : INS <= doins2(iCMP, 16'h1234) ;
                        9   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Accumalator writes
                        10  : INS <= doins2(iLOAD, 16'h2312) ;
                        11  : INS <= doins4(iAPBWRT, iACC, 0, 8'h20) ;
                        12  : INS <= doins3(iAPBREAD, 0, 8'h20) ;
                        13  : INS <= doins2(iCMP, 16'h2312) ;
                        14  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Flag Conditions
                        15  : INS <= doins2(iLOAD, 16'hFFFF) ;
                        16  : INS <= doins2(iADD, 1) ;
                        17  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        18  : INS <= doins2(iADD, 1) ;
                        19  : INS <= doins4(iCALL, iIF, ZERO, 30) ;
                        20  : INS <= doins4(iCALL, iIF, NEGATIVE, 30) ;
                        21  : INS <= doins2(iADD, 16'hFFF6) ; // will go negative
                        22  : INS <= doins4(iCALL, iNOTIF, NEGATIVE, 30) ;
                        // Big negative value
                        23  : INS <= doins2(iLOAD, 0) ;
                        24  : INS <= doins2(iXOR, 16'hFFFF) ;
                        25  : INS <= doins2(iADD, 1) ;
                        26  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Done tests, jump to signal all done
                        27  : INS <= doins2(iJUMP, 28) ;
                        // All tests complete
                        28  : INS <= doins3(iIOWRT, iDAT, 253) ;
                        29  : INS <= doins2(iJUMP, 29) ;
                        // Error Condition
                        30  : INS <= doins3(iIOWRT, iDAT, 254) ;
                        31  : INS <= doins2(iJUMP, 31) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

            3 :
                begin
                    case (ADDRINT)
                        // Jump to test start point
                        0   : INS <= doins2(iJUMP, 1) ;
                        // Simple Test of Boolean Operations
                        1   : INS <= doins2(iLOAD, 32'h12552345) ;
                        // ----------------------------------------------------------------
                        // 32-Bit operation simple core
                        2   : INS <= doins2(iAND, 32'hFF0F0F0F) ;
                        3   : INS <= doins2(iCMP, 32'h12050305) ;
                        4   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // APB Bus Cycles, immediate data
                        5   : INS <= doins2(iLOAD, 16'h1111) ;
                        6   : INS <= doins5(iAPBWRT, iDAT, 0, 8'h10, 32'h12345678) ;
                        7   : INS <= doins3(iAPBREAD, 0, 8'h10) ;
                        8   : INS <= doins2(iCMP, 32'h12345678) ;
                        9   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Accumalator writes
                        10  : INS <= doins2(iLOAD, 32'h23121234) ;
                        11  : INS <= doins4(iAPBWRT, iACC, 0, 8'h20) ;
                        12  : INS <= doins3(iAPBREAD, 0, 8'h20) ;
                        13  : INS <= doins2(iCMP, 32'h23121234) ;
                        14  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Flag Conditions
                        15  : INS <= doins2(iLOAD, -1) ;
                        16  : INS <= doins2(iADD, 1) ;
                        17  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        18  : INS <= doins2(iADD, 1) ;
                        19  : INS <= doins4(iCALL, iIF, ZERO, 30) ;
                        20  : INS <= doins4(iCALL, iIF, NEGATIVE, 30) ;
                        21  : INS <= doins2(iADD, -8) ; // will go negative
                        22  : INS <= doins4(iCALL, iNOTIF, NEGATIVE, 30) ;
                        // Big negative value
                        23  : INS <= doins2(iLOAD, 0) ;
                        24  : INS <= doins2(iXOR, -1) ;
                        25  : INS <= doins2(iADD, 1) ;
                        26  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Done tests, jump to signal all done
                        27  : INS <= doins2(iJUMP, 28) ;
                        // All tests complete
                        28  : INS <= doins3(iIOWRT, iDAT, 253) ;
                        29  : INS <= doins2(iJUMP, 29) ;
                        // Error Condition
                        30  : INS <= doins3(iIOWRT, iDAT, 254) ;
                        31  : INS <= doins2(iJUMP, 31) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

            4 :
                begin
                    case (ADDRINT)
                        // Jump to test start point
                        0   : INS <= doins2(iJUMP, 1) ;
                        // Simple Test of Boolean Operations
                        1   : INS <= doins2(iLOAD, 8'h55) ;
                        // ----------------------------------------------------------------
                        // 8-Bit operation simple core with RAM
                        2   : INS <= doins2(iAND, 8'h0F) ;
                        3   : INS <= doins2(iCMP, 8'h05) ;
                        4   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // APB Bus Cycles, immediate data
                        5   : INS <= doins2(iLOAD, 8'h12) ;
                        6   : INS <= doins5(iAPBWRT, iDAT, 0, 8'h10, 8'h12) ;
                        7   : INS <= doins3(iAPBREAD, 0, 8'h10) ;
                        8   : INS <= doins2(iCMP, 8'h12) ;
                        9   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Loop Instruction
                        10  : INS <= doins2(iLOAD, 0) ;
                        11  : INS <= doins3(iLOADZ, iDAT, 5) ;
                        12  : INS <= doins1(iINC) ;
                        13  : INS <= doins1(iDECZ) ;
                        14  : INS <= doins4(iJUMP, iNOTIF, ZZERO, 12) ;
                        15  : INS <= doins2(iCMP, 8'h05) ;
                        16  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Memory Block read and write
                        17  : INS <= doins2(iLOAD, 8'h12) ;
                        18  : INS <= doins3(iRAMWRT, 0, iACC) ;
                        19  : INS <= doins1(iINC) ;
                        20  : INS <= doins3(iRAMWRT, 10, iACC) ;
                        21  : INS <= doins2(iRAMREAD, 0) ;
                        22  : INS <= doins2(iCMP, 8'h12) ;
                        23  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        24  : INS <= doins2(iRAMREAD, 10) ;
                        25  : INS <= doins2(iCMP, 8'h13) ;
                        26  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Done tests, jump to signal all done
                        27  : INS <= doins2(iJUMP, 28) ;
                        // All tests complete
                        28  : INS <= doins3(iIOWRT, iDAT, 253) ;
                        29  : INS <= doins2(iJUMP, 29) ;
                        // Error Condition
                        30  : INS <= doins3(iIOWRT, iDAT, 254) ;
                        31  : INS <= doins2(iJUMP, 31) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

            5 :
                begin
                    case (ADDRINT)
                        // Jump to test start point
                        0   : INS <= doins2(iJUMP, 1) ;
                        // Simple Test of Boolean Operations
                        1   : INS <= doins2(iLOAD, 16'h5544) ;
                        // ----------------------------------------------------------------
                        // 16-Bit operation simple core with RAM
                        2   : INS <= doins2(iAND, 16'h0F0F) ;
                        3   : INS <= doins2(iCMP, 16'h0504) ;
                        4   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // APB Bus Cycles, immediate data
                        5   : INS <= doins2(iLOAD, 16'h1111) ;
                        6   : INS <= doins5(iAPBWRT, iDAT, 0, 8'h10, 16'h1234) ;
                        7   : INS <= doins3(iAPBREAD, 0, 8'h10) ;
                        8   : INS <= doins2(iCMP, 16'h1234) ;
                        9   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Loop Instruction
                        10  : INS <= doins2(iLOAD, 0) ;
                        11  : INS <= doins3(iLOADZ, iDAT, 5) ;
                        12  : INS <= doins1(iINC) ;
                        13  : INS <= doins1(iDECZ) ;
                        14  : INS <= doins4(iJUMP, iNOTIF, ZZERO, 12) ;
                        15  : INS <= doins2(iCMP, 8'h05) ;
                        16  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Memory Block read and write
                        17  : INS <= doins2(iLOAD, 16'h1234) ;
                        18  : INS <= doins3(iRAMWRT, 0, iACC) ;
                        19  : INS <= doins1(iINC) ;
                        20  : INS <= doins3(iRAMWRT, 10, iACC) ;
                        21  : INS <= doins2(iRAMREAD, 0) ;
                        22  : INS <= doins2(iCMP, 16'h1234) ;
                        23  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        24  : INS <= doins2(iRAMREAD, 10) ;
                        25  : INS <= doins2(iCMP, 16'h1235) ;
                        26  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Done tests, jump to signal all done
                        27  : INS <= doins2(iJUMP, 28) ;
                        // All tests complete
                        28  : INS <= doins3(iIOWRT, iDAT, 253) ;
                        29  : INS <= doins2(iJUMP, 29) ;
                        // Error Condition
                        30  : INS <= doins3(iIOWRT, iDAT, 254) ;
                        31  : INS <= doins2(iJUMP, 31) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

            6 :
                begin
                    case (ADDRINT)
                        // Jump to test start point
                        0   : INS <= doins2(iJUMP, 1) ;
                        // Simple Test of Boolean Operations
                        1   : INS <= doins2(iLOAD, 32'h55443322) ;
                        // ----------------------------------------------------------------
                        // 32-Bit operation simple core with RAM
                        2   : INS <= doins2(iAND, 32'h0F0F0F0F) ;
                        3   : INS <= doins2(iCMP, 32'h05040302) ;
                        4   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // APB Bus Cycles, immediate data
                        5   : INS <= doins2(iLOAD, 16'h1111) ;
                        6   : INS <= doins5(iAPBWRT, iDAT, 0, 8'h10, 32'h12345678) ;
                        7   : INS <= doins3(iAPBREAD, 0, 8'h10) ;
                        8   : INS <= doins2(iCMP, 32'h12345678) ;
                        9   : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Loop Instruction
                        10  : INS <= doins2(iLOAD, 0) ;
                        11  : INS <= doins3(iLOADZ, iDAT, 5) ;
                        12  : INS <= doins1(iINC) ;
                        13  : INS <= doins1(iDECZ) ;
                        14  : INS <= doins4(iJUMP, iNOTIF, ZZERO, 12) ;
                        15  : INS <= doins2(iCMP, 8'h05) ;
                        16  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Memory Block read and write
                        17  : INS <= doins2(iLOAD, 32'h12345678) ;
                        18  : INS <= doins3(iRAMWRT, 0, iACC) ;
                        19  : INS <= doins1(iINC) ;
                        20  : INS <= doins3(iRAMWRT, 10, iACC) ;
                        21  : INS <= doins2(iRAMREAD, 0) ;
                        22  : INS <= doins2(iCMP, 32'h12345678) ;
                        23  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        24  : INS <= doins2(iRAMREAD, 10) ;
                        25  : INS <= doins2(iCMP, 32'h12345679) ;
                        26  : INS <= doins4(iJUMP, iNOTIF, ZERO, 30) ;
                        // Done tests, jump to signal all done
                        27  : INS <= doins2(iJUMP, 28) ;
                        // All tests complete
                        28  : INS <= doins3(iIOWRT, iDAT, 253) ;
                        29  : INS <= doins2(iJUMP, 29) ;
                        // Error Condition
                        30  : INS <= doins3(iIOWRT, iDAT, 254) ;
                        31  : INS <= doins2(iJUMP, 31) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

            // [TESTMODE 11]

            // [TESTMODE 12]

            // [TESTMODE 13]

            // [TESTMODE 14]

            // [TESTMODE 15]

            16 :
                begin
                    case (ADDRINT)
                        // ----------------------------------------------------------------
                        // Instruction set to demonstrate Lumisk Operation
                        0   : INS <= doins4(iJUMP, iIF, INPUT0, 0) ; // wait until AB non busy
                        1   : INS <= doins5(iAPBWRT, iDAT8, 0, iACM_CTRLSTAT, 16'h0001) ; // set ACM reset
                        2   : INS <= doins4(iJUMP, iIF, INPUT0, 2) ; // wait until AB non busy
                        // ADC should be calibrating - poll status register
                        3   : INS <= doins3(iAPBREAD, 0, iADC_STAT_HI_ADDR) ;
                        4   : INS <= doins2(iAND, 16'h8000) ;
                        5   : INS <= doins4(iJUMP, iNOTIF, ZERO, 3) ;
                        // Now Program the AV AC AT AG Registers
                        6   : INS <= doins2(iLOAD, 0) ;
                        7   : INS <= doins4(iJUMP, iIF, INPUT0, 7) ; // wait until AB non busy
                        8   : INS <= doins4(iAPBWRT, iACC, 0, iACM_ADDR_ADDR) ;
                        9   : INS <= doins4(iAPBWRT, iACM, 0, iACM_DATA_ADDR) ;
                        10  : INS <= doins2(iADD, 1) ;
                        11  : INS <= doins2(iBITTST, 4) ;
                        12  : INS <= doins4(iJUMP, iIF, ZERO, 7) ;
                        // Check ADC is Calibrated
                        13  : INS <= doins4(iJUMP, iIF, INPUT0, 13) ; // wait until AB non busy
                        14  : INS <= doins3(iIOWRT, iDAT, 8'h01) ; // Indicate initialized
                        // Now do a sample off channel 1
                        15  : INS <= doins5(iAPBWRT, iDAT, 0, iADC_CTRL2_HI_ADDR, 16'h2100) ; // Start Conversion Channel 1
                        16  : INS <= doins4(iJUMP, iIF, INPUT0, 16) ;
                        // Now Compare the value, see if between 4.75 and 5.25v
                        17  : INS <= doins3(iAPBREAD, 0, iADC_STAT_HI_ADDR) ;
                        18  : INS <= doins2(iAND, 16'h0FFF) ; // leave ADC data
                        19  : INS <= doins2(iCMPLEQ, 1187) ;
                        20  : INS <= doins4(iJUMP, iIF, NEGATIVE, 23) ;
                        21  : INS <= doins2(iCMPLEQ, 1312) ;
                        22  : INS <= doins4(iJUMP, iNOTIF, NEGATIVE, 25) ; // simply fall through since >5.25
                        // Decided voltage <4.75 or >5.25 so clear flag
                        23  : INS <= doins3(iIOWRT, iDAT, 8'h01) ; // Turn DETECTED off
                        24  : INS <= doins2(iJUMP, 15) ;
                        // Decided voltage between 4.75 and 5.25 so set flag
                        25  : INS <= doins3(iIOWRT, iDAT, 8'h03) ; // Turn DETECTED on
                        26  : INS <= doins2(iJUMP, 15) ;
                        default  : INS <= {58{1'bx}} ;
                    endcase
                end

            20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31 :
                begin
                    case (ADDRINT)
                        // Jump to test start point
                        0   : INS <= doins2(iJUMP, 1) ;
                        // Simple Test of Boolean Operations
                        1   : INS <= doins2(iLOAD, 32'h55) ; // Set Accumalator to 55hex
                        8   : INS <= doins1(iINC) ;
                        9   : INS <= doins2(iCMP, 32'h56) ;
                        10  : INS <= doins4(iJUMP, iNOTIF, ZERO, 120) ;
                        // IO IN and OUT Jump Conditions
                        20  : INS <= doins3(iIOWRT, iDAT, 32'h00) ; // IO_IN is connected to IO_OUT
                        21  : INS <= doins4(iJUMP, iIF, INPUT0, 120) ;
                        22  : INS <= doins4(iJUMP, iIF, INPUT1, 120) ;
                        23  : INS <= doins4(iJUMP, iIF, INPUT2, 120) ;
                        24  : INS <= doins4(iJUMP, iIF, INPUT3, 120) ;
                        25  : INS <= doins3(iIOWRT, iDAT, 32'h01) ; // IO_IN is connected to IO_OUT
                        26  : INS <= doins4(iJUMP, iNOTIF, INPUT0, 120) ;
                        27  : INS <= doins4(iJUMP, iIF, INPUT1, 120) ;
                        28  : INS <= doins4(iJUMP, iIF, INPUT2, 120) ;
                        29  : INS <= doins4(iJUMP, iIF, INPUT3, 120) ;
                        30  : INS <= doins3(iIOWRT, iDAT, 32'h02) ; // IO_IN is connected to IO_OUT
                        31  : INS <= doins4(iJUMP, iIF, INPUT0, 120) ;
                        32  : INS <= doins4(iJUMP, iNOTIF, INPUT1, 120) ;
                        33  : INS <= doins4(iJUMP, iIF, INPUT2, 120) ;
                        34  : INS <= doins4(iJUMP, iIF, INPUT3, 120) ;
                        35  : INS <= doins3(iIOWRT, iDAT, 32'h04) ; // IO_IN is connected to IO_OUT
                        36  : INS <= doins4(iJUMP, iIF, INPUT0, 120) ;
                        37  : INS <= doins4(iJUMP, iIF, INPUT1, 120) ;
                        38  : INS <= doins4(iJUMP, iNOTIF, INPUT2, 120) ;
                        39  : INS <= doins4(iJUMP, iIF, INPUT3, 120) ;
                        40  : INS <= doins3(iIOWRT, iDAT, 32'h08) ; // IO_IN is connected to IO_OUT
                        41  : INS <= doins4(iJUMP, iIF, INPUT0, 120) ;
                        42  : INS <= doins4(iJUMP, iIF, INPUT1, 120) ;
                        43  : INS <= doins4(iJUMP, iIF, INPUT2, 120) ;
                        44  : INS <= doins4(iJUMP, iNOTIF, INPUT3, 120) ;
                        45  : INS <= doins2(iJUMP, 65) ;
                        // APB Bus Cycles, immediate data
                        65  : INS <= doins2(iLOAD, 32'h23) ;
                        66  : INS <= doins4(iAPBWRT, iACC, 0, 32'h20) ;
                        67  : INS <= doins1(iINC) ;
                        68  : INS <= doins4(iAPBWRT, iACC, 0, 32'h21) ;
                        69  : INS <= doins1(iINC) ;
                        70  : INS <= doins4(iAPBWRT, iACC, 0, 32'h22) ;
                        71  : INS <= doins3(iAPBREAD, 0, 32'h20) ;
                        72  : INS <= doins2(iCMP, 32'h23) ;
                        73  : INS <= doins4(iJUMP, iNOTIF, ZERO, 120) ;
                        74  : INS <= doins3(iAPBREAD, 0, 32'h21) ;
                        75  : INS <= doins2(iCMP, 32'h24) ;
                        76  : INS <= doins4(iJUMP, iNOTIF, ZERO, 120) ;
                        77  : INS <= doins3(iAPBREAD, 0, 32'h22) ;
                        78  : INS <= doins2(iCMP, 32'h25) ;
                        79  : INS <= doins4(iJUMP, iNOTIF, ZERO, 120) ;
                        80  : INS <= doins2(iJUMP, 99) ;
                        // Flag Conditions
                        99  : INS <= doins2(iLOAD, 0) ; // set zero flag
                        100 : INS <= doins2(iAND, 0) ;
                        101 : INS <= doins4(iJUMP, iNOTIF, ZERO, 120) ;
                        102 : INS <= doins1(iINC) ; // not set
                        103 : INS <= doins4(iJUMP, iIF, ZERO, 120) ;
                        104 : INS <= doins4(iJUMP, iIF, NEGATIVE, 120) ; // number is positive
                        // All tests complete
                        105 : INS <= doins3(iIOWRT, iDAT, 253) ;
                        106 : INS <= doins1(iHALT) ;
                        // Error Condition
                        120 : INS <= doins3(iIOWRT, iDAT, 254) ;
                        121 : INS <= doins1(iHALT) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

            default :
                begin
                    // ----------------------------------------------------------------
                    // Illegal testmode specified
                    case (ADDRINT)
                        0  : INS <= doins3(iIOWRT, iDAT, 254) ; // Error Condition
                        1  : INS <= doins2(iJUMP, 11) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

        endcase
    end

    // ------------------------------------------------------------------------
    // Force in the dont cares
    always @(INS)
    begin
        INSTRUCTION <= {58{1'bx}} ;
        INSTRUCTION[5:0] <= INS[5:0] ;
        if (SW > 0)
        begin
            //  INSTRUCTION[SW - 1 + 6:6] <= INS[SW - 1 + 6:6] ;
            INSTRUCTION[SW  + 6:6] <= INS[SW  + 6:6] ;
        end
        INSTRUCTION[AW - 1 + 4 + 6:4 + 6] <= INS[AW - 1 + 4 + 6:4 + 6] ;
        INSTRUCTION[DW - 1 + 16 + 4 + 6:16 + 4 + 6] <= INS[DW - 1 + 16 + 4 + 6:16 + 4 + 6] ;
    end

endmodule
